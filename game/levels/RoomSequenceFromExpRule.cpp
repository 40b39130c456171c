// Rule-expression sequences are not written yet: using one is a fault of the code that made it, so it
// stops there rather than hand the room generator a sequence that declares no room.
#include "game/levels/RoomSequenceFromExpRule.h"

#include <stdexcept>

namespace Brindell::Zintar2::Levels::Generation
{

int RoomSequenceFromExpRule::Length() const
{
    throw std::logic_error("RoomSequenceFromExpRule.Length: the method or operation is not implemented.");
}

std::shared_ptr<RoomSequence>
RoomSequenceFromExpRule::GenerateRoomSequence(Maths::Randomization::SeededRandomizer)
{
    throw std::logic_error(
        "RoomSequenceFromExpRule.GenerateRoomSequence: the method or operation is not implemented.");
}

} // namespace Brindell::Zintar2::Levels::Generation
