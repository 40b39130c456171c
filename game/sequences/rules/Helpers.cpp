// The shared door shuffle.
#include "game/sequences/rules/Helpers.h"

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

// Turns a fixed door layout into a door function that shuffles it whenever a room is built; equal
// randomizers give equal orders.
RoomFromFunctions::RoomDoorFunc Helpers::ShuffleDoors(DoorColors _doorColors)
{
    // Captured by value, because the function runs after this call has returned and its parameter
    // is gone.
    return [_doorColors](Maths::Randomization::SeededRandomizer _randomizer)
    { return _doorColors.ShuffledCopy(_randomizer.CreateChild(0)); };
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
