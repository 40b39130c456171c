// The first legacy world: bare directions, four plain doors.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldDir
{
  public:
    WorldDir() = delete;

    static constexpr int level0_roomCount = 30;
    // Opens with up, down, left, right, then offers single directions.
    static std::shared_ptr<Generation::RoomSequencePool>
    level0(Maths::Randomization::SeededRandomizer& _randomGenerator);
};

} // namespace Brindell::Zintar2::Levels::Legacy
