// A sequence written as a rule expression: reserved, not built yet. It holds nothing, and asking it for its
// length or its rooms raises std::logic_error (nothing in the game makes one).
#pragma once

#include "game/levels/IRoomSequenceGenerator.h"
#include "game/levels/RoomSequence.h"

#include <string_view>

namespace Brindell::Zintar2::Levels::Generation
{

class RoomSequenceFromExpRule : public IRoomSequenceGenerator
{
  public:
    explicit RoomSequenceFromExpRule(std::string_view) {}

    int Length() const override;
    std::shared_ptr<RoomSequence>
    GenerateRoomSequence(Maths::Randomization::SeededRandomizer _randomizer) override;
};

} // namespace Brindell::Zintar2::Levels::Generation
