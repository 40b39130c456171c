// The legacy world of missing doors: the door a rule names may not be there.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldMissingDoor
{
  public:
    WorldMissingDoor() = delete;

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
