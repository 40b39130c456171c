// The authored entry through which levels refer to room sequences: one or more providers of the registry
// and a difficulty. It hands the room generator one provider, drawn among those that fit.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/Difficulty.h"
#include "game/levels/IRoomSequenceGenerator.h"
#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/levels/definitions/SequenceLengthRange.h"

#include <memory>
#include <optional>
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
    // A provider of providerIds as the registry gives it, with the length its generators declare; a
    // provider the registry does not know is left out.
    struct KnownProvider
    {
        Levels::Generation::RoomSequenceProviderDelegate provider = nullptr;
        int length = 0;
    };

    // Looked up (and logged when unknown) once per definition: a provider's length never changes, so a
    // draw invokes only the provider it chooses.
    const std::vector<KnownProvider>& KnownProviders() const;

    mutable std::optional<SequenceLengthRange> computedLengthRange;
    mutable std::optional<std::vector<KnownProvider>> knownProviders;
};

} // namespace Brindell::Zintar2::Definitions
