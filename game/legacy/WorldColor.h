// The legacy colour world and the door functions that every coloured legacy world shares.
#pragma once

#include "game/legacy/RoomSequencePool.h"
#include "game/levels/DoorColors.h"
#include "game/levels/RoomFromFunctions.h"
#include "game/levels/Token.h"

#include <memory>
#include <optional>
#include <utility>

namespace Brindell::Zintar2::Levels::Legacy
{

class WorldColor
{
  public:
    WorldColor() = delete;

    using Token = Levels::Generation::Token;
    using DoorColors = Levels::Generation::DoorColors;
    using RoomDoorFunc = Levels::Generation::RoomFromFunctions::RoomDoorFunc;

    static constexpr int level0_roomCount = 30;
    static constexpr int level1_roomCount = 30;
    static constexpr int level2_roomCount = 30;
    // A drawn colour c on its own, then behind one, two or three `not`.
    static std::shared_ptr<Generation::RoomSequencePool>
    level0(Maths::Randomization::SeededRandomizer& _randomGenerator);
    static std::shared_ptr<Generation::RoomSequencePool>
    level1(Maths::Randomization::SeededRandomizer& _randomGenerator);
    static std::shared_ptr<Generation::RoomSequencePool>
    level2(Maths::Randomization::SeededRandomizer& _randomGenerator);

    // Each door function keeps copies of its arguments and draws only when its room is built, on
    // children 0, 1... of the randomizer the room hands it, walking the doors up, right, down, left.

    // The pattern's colours in a shuffled order (one child).
    static RoomDoorFunc doors_shuffleDoors(DoorColors _doorColors);
    // Four colours, never _color when one is given (four draws).
    static RoomDoorFunc doors_randomColors(std::optional<Token> _color = std::nullopt);
    // _color on exactly one drawn door (four draws).
    static RoomDoorFunc doors_onlyOneColorSol(Token _color);
    // _color on one drawn door, any colour elsewhere; white leaves that one door plain (four draws).
    static RoomDoorFunc doors_atLeastOneColorSol(Token _color);
    // _color on exactly three doors (two draws).
    static RoomDoorFunc doors_onlyThreeColorSol(Token _color);
    // _color on all four doors (no draw).
    static RoomDoorFunc doors_onlyColorDoors(Token _color);
    // _color on the door of _direction, other colours elsewhere (three draws).
    static RoomDoorFunc doors_randomColorsButDirectionButColor(Token _direction, Token _color);
    // Two (direction, colour) doors, the second winning a shared door; colours of neither elsewhere.
    static RoomDoorFunc doors_randomColorsBut2DirectionBut2Color(std::pair<Token, Token> _data1,
                                                                 std::pair<Token, Token> _data2);
};

} // namespace Brindell::Zintar2::Levels::Legacy
