// The providers of colour words against coloured doors, and the door-function factories that draw
// coloured doors for every theme. Each provider hands its recipe (Colors.cpp) to the catalogue; the factories
// are in ColorsDoorFunctions.cpp.
#pragma once

#include "game/levels/RoomFromFunctions.h"
#include "game/levels/RoomSequenceProviderDelegate.h"
#include "game/levels/Token.h"
#include "game/sequences/SequenceCatalogue.h"

#include <optional>
#include <span>
#include <utility>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{

class Colors
{
  public:
    Colors() = delete;

    // The recipes in the order the class declares its providers.
    static std::span<const SequenceRecipe> Recipes();

    static std::shared_ptr<IRoomSequenceGenerator> NotColor()
    {
        return SequenceCatalogue::Provide("Colors.NotColor");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotColor()
    {
        return SequenceCatalogue::Provide("Colors.NotNotColor");
    }
    static std::shared_ptr<IRoomSequenceGenerator> NotNotNotColor()
    {
        return SequenceCatalogue::Provide("Colors.NotNotNotColor");
    }
    static std::shared_ptr<IRoomSequenceGenerator> SingleColorOneSolution()
    {
        return SequenceCatalogue::Provide("Colors.SingleColorOneSolution");
    }
    static std::shared_ptr<IRoomSequenceGenerator> SingleColorTwoSolutions()
    {
        return SequenceCatalogue::Provide("Colors.SingleColorTwoSolutions");
    }
    static std::shared_ptr<IRoomSequenceGenerator> MultipleColorsAtLeastOneSolution()
    {
        return SequenceCatalogue::Provide("Colors.MultipleColorsAtLeastOneSolution");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence3()
    {
        return SequenceCatalogue::Provide("Colors.Level0Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence4()
    {
        return SequenceCatalogue::Provide("Colors.Level0Sequence4");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level0Sequence5()
    {
        return SequenceCatalogue::Provide("Colors.Level0Sequence5");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence1()
    {
        return SequenceCatalogue::Provide("Colors.Level1Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level1Sequence3()
    {
        return SequenceCatalogue::Provide("Colors.Level1Sequence3");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence1()
    {
        return SequenceCatalogue::Provide("Colors.Level2Sequence1");
    }
    static std::shared_ptr<IRoomSequenceGenerator> Level2Sequence3()
    {
        return SequenceCatalogue::Provide("Colors.Level2Sequence3");
    }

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
