// The legacy world of `not` before a direction: every room has four plain doors.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldNot
{
  public:
    WorldNot() = delete;

    static constexpr int level0_roomCount = 30;
    static constexpr int level1_roomCount = 30;
    static constexpr int level2_roomCount = 30;
    static std::shared_ptr<Generation::RoomSequencePool>
    level0(Maths::Randomization::SeededRandomizer& _randomGenerator);
    static std::shared_ptr<Generation::RoomSequencePool>
    level1(Maths::Randomization::SeededRandomizer& _randomGenerator);
    static std::shared_ptr<Generation::RoomSequencePool>
    level2(Maths::Randomization::SeededRandomizer& _randomGenerator);
};

} // namespace Brindell::Zintar2::Levels::Legacy
