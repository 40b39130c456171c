// Length ranges and provider draws of sequence definitions.
#include "game/levels/definitions/SequenceDefinition.h"

#include "engine/core/Log.h"
#include "game/levels/RoomSequenceProviders.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

using Levels::Generation::IRoomSequenceGenerator;

std::shared_ptr<IRoomSequenceGenerator> SequenceDefinition::Invoke(const std::string& _providerId) const
{
    const Levels::Generation::RoomSequenceProviderDelegate provider =
        Levels::Generation::RoomSequenceProviders::TryGetProvider(_providerId);
    if (provider == nullptr)
    {
        // Providers are invoked several times per draw: one report per id is enough.
        if (!reportedProviderIds.insert(_providerId).second)
            return nullptr;
        Engine::Log::Error(
            BuildDetailedMessage("SequenceDefinition: unknown sequence provider {0}", {_providerId}));
        return nullptr;
    }
    return provider();
}

SequenceLengthRange SequenceDefinition::LengthRange() const
{
    if (!computedLengthRange)
    {
        SequenceLengthRange range{2147483647, 0};
        for (const std::string& id : providerIds)
        {
            const std::shared_ptr<IRoomSequenceGenerator> generator = Invoke(id);
            if (generator == nullptr)
                continue;
            range.min = std::min(range.min, generator->Length());
            range.max = std::max(range.max, generator->Length());
        }
        computedLengthRange = range;
    }
    return *computedLengthRange;
}

std::shared_ptr<IRoomSequenceGenerator>
SequenceDefinition::GetRoomSequenceGenerator(Maths::Randomization::SeededRandomizer _randomizer,
                                             int _maxLength) const
{
    if (providerIds.empty())
    {
        Engine::Log::Error(BuildDetailedMessage("SequenceDefinition: no sequence provider"));
        return nullptr;
    }
    if (providerIds.size() == 1)
        return Invoke(providerIds.front());

    const auto fits = [&](const std::string& _id)
    {
        const std::shared_ptr<IRoomSequenceGenerator> generator = Invoke(_id);
        return generator != nullptr && generator->Length() <= _maxLength;
    };
    int fitting = 0;
    for (const std::string& id : providerIds)
        fitting += fits(id) ? 1 : 0;
    if (fitting == 0)
    {
        Engine::Log::Error(
            BuildDetailedMessage("SequenceDefinition: no sequence provider fits in {0} rooms", {_maxLength}));
        return nullptr;
    }
    int chosen = _randomizer.Range(0, fitting);
    for (const std::string& id : providerIds)
    {
        if (!fits(id))
            continue;
        if (chosen == 0)
            return Invoke(id);
        --chosen;
    }
    return nullptr;
}

void SequenceDefinition::Transfer(Engine::AssetFields& _fields)
{
    GenericDefinition::Transfer(_fields);
    _fields.Field("comment", comment);
    _fields.Field("difficulty", difficulty);
    _fields.Field("providerIds", providerIds);
}

} // namespace Brindell::Zintar2::Definitions
