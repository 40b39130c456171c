// A room, or a factory of one: what a sequence holds for each of its rooms. Randomizers are passed by
// value, so a fetch never moves its caller's generator.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomDescription;

class IRoomGenerator
{
  public:
    virtual ~IRoomGenerator() = default;
    // The room to play.
    virtual std::shared_ptr<const RoomDescription>
    GetRoom(Maths::Randomization::SeededRandomizer _randomizer) = 0;
    // The room as it will be played, computed ahead for the room generator's look-ahead.
    virtual std::shared_ptr<const RoomDescription>
    GetFutureRoom(Maths::Randomization::SeededRandomizer _randomizer) = 0;
};

} // namespace Brindell::Zintar2::Levels::Generation
