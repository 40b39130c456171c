// Rule-expression sequences answer "not implemented" without stopping the game.
#include "game/levels/RoomSequenceFromExpRule.h"

#include "engine/core/Log.h"

namespace Brindell::Zintar2::Levels::Generation
{

int RoomSequenceFromExpRule::Length() const
{
    Engine::Log::Error("RoomSequenceFromExpRule.Length is not implemented");
    return 0;
}

std::shared_ptr<RoomSequence>
RoomSequenceFromExpRule::GenerateRoomSequence(Maths::Randomization::SeededRandomizer)
{
    Engine::Log::Error("RoomSequenceFromExpRule.GenerateRoomSequence is not implemented");
    return std::make_shared<RoomSequence>();
}

} // namespace Brindell::Zintar2::Levels::Generation
