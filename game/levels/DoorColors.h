// The colour of each of a room's four doors: red, blue, yellow, green, white (plain), rainbow (every
// colour) or transparent (missing). A plain value, copied and never shared.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/Token.h"

#include <span>

namespace Brindell::Zintar2::Levels::Generation
{

struct DoorColors
{
    // Four `up` values: rooms never keep that; a room given no doors gets four white ones instead.
    DoorColors() = default;
    DoorColors(Token _upColor, Token _rightColor, Token _downColor, Token _leftColor)
        : upColor(_upColor), rightColor(_rightColor), downColor(_downColor), leftColor(_leftColor)
    {
    }
    explicit DoorColors(Token _singleColor)
        : DoorColors(_singleColor, _singleColor, _singleColor, _singleColor)
    {
    }
    // The first four colours, up, right, down, left. A shorter list is logged and its missing doors are
    // white.
    explicit DoorColors(std::span<const Token> _upRightDownLeftColors);

    // The door of up, right, down or left; white for any other token, which is how waiting is judged.
    Token operator[](Token _direction) const;
    // Sets the door of up, right, down or left; any other token changes nothing.
    void Set(Token _direction, Token _color);

    // The same colours in a new order: four draws from the copy received, the last always 0.
    DoorColors ShuffledCopy(Maths::Randomization::SeededRandomizer _randomizer) const;

    friend bool operator==(const DoorColors&, const DoorColors&) = default;

    Token upColor = Token::up;
    Token rightColor = Token::up;
    Token downColor = Token::up;
    Token leftColor = Token::up;
};

} // namespace Brindell::Zintar2::Levels::Generation
