// Door lookup by direction and the seeded door shuffle.
#include "game/levels/DoorColors.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"

#include <array>
#include <utility>

namespace Brindell::Zintar2::Levels::Generation
{

// Links the direction tokens to four colour fields, taken in the order up, right, down, left
// wherever they are handled as a list. This constructor delegates to the single-colour one first,
// so each door already holds white before the given colours are copied over it. Reading and
// shuffling leave the object as it is; Set changes one field in place.
DoorColors::DoorColors(std::span<const Token> _upRightDownLeftColors) : DoorColors(Token::white)
{
    DebugTools::Assert::ContainsAtLeast(4, _upRightDownLeftColors,
                                        "Door colours need four tokens, up, right, down, left");
    Token* doors[] = {&upColor, &rightColor, &downColor, &leftColor};
    // Both bounds matter: tokens after the fourth are ignored, and a list of two sets up and right
    // and then stops.
    for (std::size_t i = 0; i < 4 && i < _upRightDownLeftColors.size(); ++i)
        *doors[i] = _upRightDownLeftColors[i];
}

Token DoorColors::operator[](Token _direction) const
{
    switch (_direction)
    {
    case Token::up:
        return upColor;
    case Token::right:
        return rightColor;
    case Token::down:
        return downColor;
    case Token::left:
        return leftColor;
    default:
        return Token::white;
    }
}

void DoorColors::Set(Token _direction, Token _color)
{
    switch (_direction)
    {
    case Token::up:
        upColor = _color;
        break;
    case Token::right:
        rightColor = _color;
        break;
    case Token::down:
        downColor = _color;
        break;
    case Token::left:
        leftColor = _color;
        break;
    default:
        break;
    }
}

DoorColors DoorColors::ShuffledCopy(Maths::Randomization::SeededRandomizer _randomizer) const
{
    std::array<Token, 4> colors = {upColor, rightColor, downColor, leftColor};
    for (int i = 0; i < 4; ++i)
    {
        // Picks from the places not yet settled: at i = 1 the offset is 0 to 2, so j is 1 to 3 and
        // the colour already put in place 0 stays there. Swapping keeps the same four colours,
        // duplicates included.
        const int j = i + _randomizer.Range(0, 4 - i);
        std::swap(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(j)]);
    }
    return DoorColors(colors[0], colors[1], colors[2], colors[3]);
}

} // namespace Brindell::Zintar2::Levels::Generation
