// The legacy world of `then`: a rule judged in two rooms, the second with its words hidden.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldThen
{
  public:
    WorldThen() = delete;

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
