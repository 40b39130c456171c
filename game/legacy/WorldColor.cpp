// The legacy door functions are the live game's colour door functions: the same draws in the same order.
#include "game/legacy/WorldColor.h"

#include "game/sequences/rules/Colors.h"
#include "game/sequences/rules/Helpers.h"

namespace Brindell::Zintar2::Levels::Legacy
{

using Levels::Generation::Sequences::Colors;
using Levels::Generation::Sequences::Helpers;

// Gives the coloured worlds their door functions, nearly all by handing the arguments to the
// shared colour rules. What comes back is a function, not doors: no colour is chosen until a room
// calls it with a randomizer. Changing a shared rule's draws therefore changes the legacy rooms
// too.
WorldColor::RoomDoorFunc WorldColor::doors_shuffleDoors(DoorColors _doorColors)
{
    return Helpers::ShuffleDoors(_doorColors);
}

WorldColor::RoomDoorFunc WorldColor::doors_randomColors(std::optional<Token> _color)
{
    // An empty optional is passed on as it is, meaning that no colour is excluded.
    return Colors::RandomDoorColors(_color);
}

WorldColor::RoomDoorFunc WorldColor::doors_onlyOneColorSol(Token _color)
{
    return Colors::DoorsWithOnlyOneColorSolution(_color);
}

WorldColor::RoomDoorFunc WorldColor::doors_atLeastOneColorSol(Token _color)
{
    return Colors::DoorsWithAtLeastOneColorSolution(_color);
}

WorldColor::RoomDoorFunc WorldColor::doors_onlyThreeColorSol(Token _color)
{
    return Colors::DoorsWithOnlyThreeColorSolutions(_color);
}

WorldColor::RoomDoorFunc WorldColor::doors_onlyColorDoors(Token _color)
{
    // Built here instead of delegated, since nothing is random. The lambda still accepts a
    // randomizer to fit RoomDoorFunc, and captures the colour by value because it runs after this
    // call has returned.
    return [_color](Maths::Randomization::SeededRandomizer) { return DoorColors(_color); };
}

WorldColor::RoomDoorFunc WorldColor::doors_randomColorsButDirectionButColor(Token _direction, Token _color)
{
    return Colors::DoorsWithColoredDirectionAndOtherRandomColorsElsewhere(_direction, _color);
}

WorldColor::RoomDoorFunc WorldColor::doors_randomColorsBut2DirectionBut2Color(std::pair<Token, Token> _data1,
                                                                              std::pair<Token, Token> _data2)
{
    return Colors::DoorsWithTwoColoredDirectionsAndOtherRandomColorsElsewhere(_data1, _data2);
}

} // namespace Brindell::Zintar2::Levels::Legacy
