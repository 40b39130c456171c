// The door functions of the colour theme: each draws its picks from numbered children of the randomizer
// a room hands it, in door order, so equal randomizers always give equal doors.
#include "game/levels/TokenExtensions.h"
#include "game/sequences/rules/Colors.h"

#include <algorithm>

namespace Brindell::Zintar2::Levels::Generation::Sequences
{
namespace
{
using Maths::Randomization::SeededRandomizer;
using RoomDoorFunc = RoomFromFunctions::RoomDoorFunc;

// Every door but the set ones gets a colour outside _excluded, each from the next child.
void ColorOtherDoors(DoorColors& _doors, SeededRandomizer& _randomizer, int& _child,
                     std::initializer_list<Token> _setDirections, bool _includeRainbow,
                     std::initializer_list<Token> _excluded)
{
    for (Token direction : TokenExtensions::cardinalDirections)
    {
        if (std::find(_setDirections.begin(), _setDirections.end(), direction) != _setDirections.end())
            continue;
        _doors.Set(direction, TokenExtensions::GetRandomColor(_randomizer.CreateChild(_child),
                                                              _includeRainbow, _excluded));
        ++_child;
    }
}

// One colour on a drawn door (child 0), the three others from children 1, 2, 3.
RoomDoorFunc OneDrawnDoorOf(Token _color, bool _includeRainbow, bool _excludeColorElsewhere)
{
    return [=](SeededRandomizer _randomizer)
    {
        DoorColors doors(Token::white);
        const Token drawn = TokenExtensions::GetRandomDirection(_randomizer.CreateChild(0));
        doors.Set(drawn, _color);
        int child = 1;
        if (_excludeColorElsewhere)
            ColorOtherDoors(doors, _randomizer, child, {drawn}, _includeRainbow, {_color});
        else
            ColorOtherDoors(doors, _randomizer, child, {drawn}, _includeRainbow, {});
        return doors;
    };
}
} // namespace

RoomDoorFunc Colors::RandomDoorColors(std::optional<Token> _excludedColor, bool _includeRainbow)
{
    return [=](SeededRandomizer _randomizer)
    {
        DoorColors doors(Token::white);
        int child = 0;
        if (_excludedColor)
            ColorOtherDoors(doors, _randomizer, child, {}, _includeRainbow, {*_excludedColor});
        else
            ColorOtherDoors(doors, _randomizer, child, {}, _includeRainbow, {});
        return doors;
    };
}

RoomDoorFunc Colors::DoorsWithOnlyOneColorSolution(Token _color, bool _includeRainbow)
{
    return OneDrawnDoorOf(_color, _includeRainbow, true);
}

RoomDoorFunc Colors::DoorsWithAtLeastOneColorSolution(Token _color, bool _includeRainbow)
{
    return OneDrawnDoorOf(_color, _includeRainbow, false);
}

RoomDoorFunc Colors::DoorsWithOnlyThreeColorSolutions(Token _color)
{
    return [=](SeededRandomizer _randomizer)
    {
        DoorColors doors(_color);
        const Token drawn = TokenExtensions::GetRandomDirection(_randomizer.CreateChild(0));
        doors.Set(drawn, TokenExtensions::GetRandomColor(_randomizer.CreateChild(1), {_color}));
        return doors;
    };
}

RoomDoorFunc Colors::DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(Token _direction, Token _color)
{
    return [=](SeededRandomizer _randomizer)
    {
        DoorColors doors(Token::white);
        doors.Set(_direction, _color);
        // A direction that names no door leaves all four to the draws.
        int child = 0;
        ColorOtherDoors(doors, _randomizer, child, {_direction}, false, {_color});
        return doors;
    };
}

RoomDoorFunc
Colors::DoorsWithTwoColoredDirectionsAndOtherRandomColorsElsewhere(std::pair<Token, Token> _data1,
                                                                   std::pair<Token, Token> _data2)
{
    return [=](SeededRandomizer _randomizer)
    {
        DoorColors doors(Token::white);
        doors.Set(_data1.first, _data1.second);
        doors.Set(_data2.first, _data2.second);
        int child = 0;
        ColorOtherDoors(doors, _randomizer, child, {_data1.first, _data2.first}, false,
                        {_data1.second, _data2.second});
        return doors;
    };
}

} // namespace Brindell::Zintar2::Levels::Generation::Sequences
