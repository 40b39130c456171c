// The capability that steps through the level's sequences and hands out each room.
#pragma once

#include "game/levels/modifiers/IModifier.h"

#include <memory>
#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{

class IRoomDescriptionModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    // The level's weighted sequence mix; the room generator edits this list in place.
    virtual std::vector<Definitions::WeightedSequenceWithLength>& AllSequences() = 0;
    virtual std::shared_ptr<const Generation::RoomDescription>
    GetNextRoomDescription(Generation::GameRoomGenerator& _roomGenerator,
                           Generation::GameRoomGeneratorCursor& _cursor,
                           Maths::Randomization::SeededRandomizer _randomizer) = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
