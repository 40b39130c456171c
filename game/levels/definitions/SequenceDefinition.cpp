// Length ranges and provider draws of sequence definitions.
#include "game/levels/definitions/SequenceDefinition.h"

#include "engine/core/Log.h"
#include "game/levels/RoomSequenceProviders.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

using Levels::Generation::IRoomSequenceGenerator;

// Resolves the authored provider ids into providers with their lengths, then answers both the
// length range and the generator draw from that one list. The list and the range are each computed
// on first use and kept, although the methods are const. Ids changed after the first call
// therefore have no effect on either. Resolving builds one generator per known id just to read its
// length, and drops it again.
const std::vector<SequenceDefinition::KnownProvider>& SequenceDefinition::KnownProviders() const
{
    if (!knownProviders)
    {
        std::vector<KnownProvider> known;
        known.reserve(providerIds.size());
        for (const std::string& id : providerIds)
        {
            const Levels::Generation::RoomSequenceProviderDelegate provider =
                Levels::Generation::RoomSequenceProviders::TryGetProvider(id);
            if (provider == nullptr)
            {
                Engine::Log::Error(
                    BuildDetailedMessage("SequenceDefinition: unknown sequence provider {0}", {id}));
                continue;
            }
            // A provider that builds nothing has said why itself.
            if (const std::shared_ptr<IRoomSequenceGenerator> generator = provider())
                known.push_back({provider, generator->Length()});
        }
        // Stored even when empty, so a definition whose ids all failed is not looked up and logged
        // again.
        knownProviders = std::move(known);
    }
    return *knownProviders;
}

SequenceLengthRange SequenceDefinition::LengthRange() const
{
    if (!computedLengthRange)
    {
        // Starts inverted so that the first length replaces both ends: lengths 4 and 7 give {4,
        // 4}, then {4, 7}.
        SequenceLengthRange range{2147483647, 0};
        for (const KnownProvider& known : KnownProviders())
        {
            range.min = std::min(range.min, known.length);
            range.max = std::max(range.max, known.length);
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
    const std::vector<KnownProvider>& known = KnownProviders();
    // The test counts authored ids, not resolved ones. A lone id needs no draw, so its provider is
    // used whatever _maxLength is; two ids of which one is unknown still go through the length
    // check.
    if (providerIds.size() == 1)
        return known.empty() ? nullptr : known.front().provider();

    int fitting = 0;
    for (const KnownProvider& candidate : known)
        fitting += candidate.length <= _maxLength ? 1 : 0;
    if (fitting == 0)
    {
        Engine::Log::Error(
            BuildDetailedMessage("SequenceDefinition: no sequence provider fits in {0} rooms", {_maxLength}));
        return nullptr;
    }
    // The number counts down over fitting providers only. With lengths 3, 9, 5 and _maxLength 6,
    // fitting is 2, and a draw of 1 passes 3, skips 9 and takes 5.
    int chosen = _randomizer.Range(0, fitting);
    for (const KnownProvider& candidate : known)
    {
        if (candidate.length > _maxLength)
            continue;
        if (chosen == 0)
            return candidate.provider();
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
