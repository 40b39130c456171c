// The providers of colour words against coloured doors. Until their rooms are built each one stands as a
// placeholder of its real length.
#pragma once

#include "game/levels/RoomFromFunctions.h"
#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/levels/Token.h"

#include <optional>
#include <utility>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Colors
{
  public:
    Colors() = delete;

    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4();
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence5();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence1();
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3();
    static std::shared_ptr<IRoomSequenceGenerator> MultipleColorsAtLeastOneSolution();
    static std::shared_ptr<IRoomSequenceGenerator> NotColor();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotColor();
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotColor();
    static std::shared_ptr<IRoomSequenceGenerator> SingleColorOneSolution();
    static std::shared_ptr<IRoomSequenceGenerator> SingleColorTwoSolutions();

    // ---- Door functions: each factory captures its arguments and draws only when a room is built,
    // numbering its picks from child 0 of the randomizer the room hands it. ----

    // Four independent colours, never _excludedColor; rainbow only when asked.
    static RoomFromFunctions::RoomDoorFunc
    RandomDoorColors(std::optional<Token> _excludedColor = std::nullopt, bool _includeRainbow = false);
    // _color on one drawn door, the three others any colour but _color.
    static RoomFromFunctions::RoomDoorFunc DoorsWithOnlyOneColorSolution(Token _color,
                                                                         bool _includeRainbow = false);
    // _color on one drawn door, the three others any colour (_color included).
    static RoomFromFunctions::RoomDoorFunc DoorsWithAtLeastOneColorSolution(Token _color,
                                                                            bool _includeRainbow = false);
    // _color on three doors, another of the four colours on one drawn door.
    static RoomFromFunctions::RoomDoorFunc DoorsWithOnlyThreeColorSolutions(Token _color);
    // _color on the door at _direction, other colours elsewhere.
    static RoomFromFunctions::RoomDoorFunc
    DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(Token _direction, Token _color);
    // Two doors set by direction (the second wins when both name one door), other colours elsewhere.
    static RoomFromFunctions::RoomDoorFunc
    DoorsWithTwoColoredDirectionsAndOtherRandomColorsElsewhere(std::pair<Token, Token> _data1,
                                                               std::pair<Token, Token> _data2);
};

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
