// The legacy endless track: ten levels that walk through the campaign's themes in story order and end
// with a level of 572 rooms. Two more rows of ten reuse the worlds' second and third pools; the endless
// table plays only the first row.
#pragma once

#include "game/legacy/RoomSequencePool.h"

#include <memory>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldEndless
{
  public:
    WorldEndless() = delete;

    using SeededRandomizer = Maths::Randomization::SeededRandomizer;
    using Pool = std::shared_ptr<Generation::RoomSequencePool>;

    static constexpr int level0_roomCount = 5;
    static constexpr int level1_roomCount = 10;
    static constexpr int level2_roomCount = 10;
    static constexpr int level3_roomCount = 20;
    static constexpr int level4_roomCount = 20;
    static constexpr int level5_roomCount = 30;
    static constexpr int level6_roomCount = 30;
    static constexpr int level7_roomCount = 30;
    static constexpr int level8_roomCount = 30;
    static constexpr int level9_roomCount = 572;

    static constexpr int level1_0_roomCount = 2;
    static constexpr int level1_1_roomCount = 10;
    static constexpr int level1_2_roomCount = 10;
    static constexpr int level1_3_roomCount = 20;
    static constexpr int level1_4_roomCount = 20;
    static constexpr int level1_5_roomCount = 30;
    static constexpr int level1_6_roomCount = 30;
    static constexpr int level1_7_roomCount = 30;
    static constexpr int level1_8_roomCount = 30;
    static constexpr int level1_9_roomCount = 572;

    static constexpr int level2_0_roomCount = 2;
    static constexpr int level2_1_roomCount = 10;
    static constexpr int level2_2_roomCount = 10;
    static constexpr int level2_3_roomCount = 20;
    static constexpr int level2_4_roomCount = 20;
    static constexpr int level2_5_roomCount = 30;
    static constexpr int level2_6_roomCount = 30;
    static constexpr int level2_7_roomCount = 30;
    static constexpr int level2_8_roomCount = 30;
    static constexpr int level2_9_roomCount = 572;

    // Level 0 of each row is a direction pool: it opens with a direction d drawn once, when the pool is
    // built, on a second child of _randomGenerator (so building it takes two draws). The first row then
    // offers up, down, left and right; the other two a room of a direction drawn at every play.
    static Pool level0(SeededRandomizer& _randomGenerator);
    static Pool level1_0(SeededRandomizer& _randomGenerator);
    static Pool level2_0(SeededRandomizer& _randomGenerator);

    // Levels 1 to 9 are the pools of the worlds not, nothing, colour, logic, colour token, impossible,
    // missing door, then and liar, built on one child of _randomGenerator: the world's level 0 pool for
    // the first row, its level 1 pool for the second, its level 2 pool for the third.
    static Pool level1(SeededRandomizer& _randomGenerator);
    static Pool level2(SeededRandomizer& _randomGenerator);
    static Pool level3(SeededRandomizer& _randomGenerator);
    static Pool level4(SeededRandomizer& _randomGenerator);
    static Pool level5(SeededRandomizer& _randomGenerator);
    static Pool level6(SeededRandomizer& _randomGenerator);
    static Pool level7(SeededRandomizer& _randomGenerator);
    static Pool level8(SeededRandomizer& _randomGenerator);
    static Pool level9(SeededRandomizer& _randomGenerator);

    static Pool level1_1(SeededRandomizer& _randomGenerator);
    static Pool level1_2(SeededRandomizer& _randomGenerator);
    static Pool level1_3(SeededRandomizer& _randomGenerator);
    static Pool level1_4(SeededRandomizer& _randomGenerator);
    static Pool level1_5(SeededRandomizer& _randomGenerator);
    static Pool level1_6(SeededRandomizer& _randomGenerator);
    static Pool level1_7(SeededRandomizer& _randomGenerator);
    static Pool level1_8(SeededRandomizer& _randomGenerator);
    static Pool level1_9(SeededRandomizer& _randomGenerator);

    static Pool level2_1(SeededRandomizer& _randomGenerator);
    static Pool level2_2(SeededRandomizer& _randomGenerator);
    static Pool level2_3(SeededRandomizer& _randomGenerator);
    static Pool level2_4(SeededRandomizer& _randomGenerator);
    static Pool level2_5(SeededRandomizer& _randomGenerator);
    static Pool level2_6(SeededRandomizer& _randomGenerator);
    static Pool level2_7(SeededRandomizer& _randomGenerator);
    static Pool level2_8(SeededRandomizer& _randomGenerator);
    static Pool level2_9(SeededRandomizer& _randomGenerator);
};

} // namespace Brindell::Zintar2::Levels::Legacy
