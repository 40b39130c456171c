// The authored entry through which levels refer to room sequences: one or more providers of the registry
// and a difficulty. It hands the room generator one provider, drawn among those that fit.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/Difficulty.h"
#include "game/levels/IRoomSequenceGenerator.h"
#include "game/levels/definitions/SequenceLengthRange.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Definitions
{

class SequenceDefinition : public Collections::Definitions::GenericDefinition
{
  public:
    using Difficulty = Levels::Generation::Difficulty;

    std::string comment;
    Levels::Generation::Difficulty difficulty = Levels::Generation::Difficulty::Easy;
    std::vector<std::string> providerIds;

    Levels::Generation::Difficulty GetDifficulty() const { return difficulty; }
    // Computed once from the providers' lengths; {2147483647, 0} without any provider the registry knows.
    SequenceLengthRange LengthRange() const;
    // One provider's new generator, drawn among those no longer than _maxLength; none (logged) when the
    // definition has no provider the registry knows, or none that fits.
    std::shared_ptr<Levels::Generation::IRoomSequenceGenerator>
    GetRoomSequenceGenerator(Maths::Randomization::SeededRandomizer _randomizer, int _maxLength) const;

    void Transfer(Engine::AssetFields& _fields);

  private:
    // A new generator of the provider, or none (logged) for an id that is not in the registry.
    std::shared_ptr<Levels::Generation::IRoomSequenceGenerator> Invoke(const std::string& _providerId) const;

    mutable std::optional<SequenceLengthRange> computedLengthRange;
    mutable std::set<std::string> reportedProviderIds;
};

} // namespace Brindell::Zintar2::Definitions
