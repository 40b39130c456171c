// The token table, matching and the seeded token pickers.
#include "game/levels/TokenExtensions.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Brindell::Zintar2::Levels::Generation
{
namespace
{
using SwipeDirection = UI::EventSystems::SwipeDirection;

// Serves token lookups, word matching and seeded picks from fixed compile-time data. TOKEN_TABLE
// holds each token's name, kind and reading time, and a second array turns a token's value into
// its place there, so Find needs no search and the getters go through it. Matching asks for the
// kind of one word, then compares within directions or within colours. Pickers draw an index and
// turn it into a token by a cast or through an array, so they depend on the enum values and the
// array orders. Unsuitable tokens get a fallback value, logged in some cases.
constexpr std::array<Token, 9> DIRECTIONS_AND_COLORS = {Token::up,   Token::right,   Token::down,
                                                        Token::left, Token::nothing, Token::red,
                                                        Token::blue, Token::yellow,  Token::green};
// Rainbow must stay last: GetRandomColor leaves it out by ending the draw one index earlier.
constexpr std::array<Token, 5> COLOR_CANDIDATES = {Token::red, Token::blue, Token::yellow, Token::green,
                                                   Token::rainbow};
// A valid randomizer leaves the colour redraw loop long before this; an invalid one (all zeros) would not.
constexpr int MAX_COLOR_DRAWS = 1000;

// White and transparent are left out, so a rainbow word matches neither a plain door nor a missing
// one.
bool IsFourColorOrRainbow(Token _token)
{
    return _token == Token::red || _token == Token::blue || _token == Token::yellow ||
           _token == Token::green || _token == Token::rainbow;
}

using TokenData = TokenExtensions::TokenData;

// The order here is the one AllTokens hands out and differs from the enum values: horizontal has
// value 17 but sits at position 5, red has value 5 but sits at position 7.
constexpr std::array<std::pair<Token, TokenData>, 19> TOKEN_TABLE = {{
    {Token::up, {"up", TokenType::direction, 0.1f}},
    {Token::right, {"right", TokenType::direction, 0.1f}},
    {Token::down, {"down", TokenType::direction, 0.1f}},
    {Token::left, {"left", TokenType::direction, 0.1f}},
    {Token::nothing, {"nothing", TokenType::direction, 0.1f}},
    {Token::horizontal, {"horizontal", TokenType::direction, 0.2f}},
    {Token::vertical, {"vertical", TokenType::direction, 0.2f}},
    {Token::red, {"red", TokenType::color, 0.1f}},
    {Token::blue, {"blue", TokenType::color, 0.1f}},
    {Token::yellow, {"yellow", TokenType::color, 0.1f}},
    {Token::green, {"green", TokenType::color, 0.1f}},
    {Token::white, {"white", TokenType::color, 0.0f}},
    {Token::rainbow, {"rainbow", TokenType::color, 0.0f}},
    {Token::transparent, {"transparent", TokenType::color, 0.0f}},
    {Token::not_, {"not", TokenType::negation, 0.1f}},
    {Token::or_, {"or", TokenType::logical, 0.1f}},
    {Token::and_, {"and", TokenType::logical, 0.2f}},
    {Token::then, {"then", TokenType::then, 0.1f}},
    {Token::lie, {"lie", TokenType::lie, 0.0f}},
}};

// The values 0 to 18 are dense: every rule judged looks its words up, so the table is indexed by value.
constexpr std::array<std::uint8_t, TOKEN_TABLE.size()> TABLE_POSITION_BY_VALUE = []
{
    // Entries start at zero, so a value absent from the table would silently read as position 0,
    // up. A value of 19 or more would index past the array and stop the build.
    std::array<std::uint8_t, TOKEN_TABLE.size()> positions{};
    for (std::size_t position = 0; position < TOKEN_TABLE.size(); ++position)
        positions[static_cast<std::size_t>(TOKEN_TABLE[position].first)] =
            static_cast<std::uint8_t>(position);
    return positions;
}();
} // namespace

const std::vector<std::pair<Token, TokenExtensions::TokenData>>& TokenExtensions::AllTokensAndData()
{
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    static const std::vector<std::pair<Token, TokenData>> table(TOKEN_TABLE.begin(), TOKEN_TABLE.end());
    return table;
}

const std::vector<Token>& TokenExtensions::AllTokens()
{
    static const std::vector<Token> tokens = []
    {
        std::vector<Token> keys;
        for (const auto& entry : TOKEN_TABLE)
            keys.push_back(entry.first);
        return keys;
    }();
    return tokens;
}

const TokenExtensions::TokenData* TokenExtensions::Find(Token _token)
{
    // The unsigned cast turns a negative value into a huge one (-1 becomes 4294967295), so the
    // single comparison below rejects both ends.
    const auto value = static_cast<std::uint32_t>(_token);
    if (value >= TABLE_POSITION_BY_VALUE.size())
        return nullptr;
    return &TOKEN_TABLE[TABLE_POSITION_BY_VALUE[value]].second;
}

// The direction fallback lets a value outside the table reach the direction branch of matching,
// where it equals only itself.
TokenType TokenExtensions::ExGetTokenType(Token _token)
{
    const TokenData* data = Find(_token);
    return data != nullptr ? data->type : TokenType::direction;
}

float TokenExtensions::ExGetTokenTime(Token _token)
{
    const TokenData* data = Find(_token);
    return data != nullptr ? data->time : 0.0f;
}

std::string_view TokenExtensions::ExGetName(Token _token)
{
    const TokenData* data = Find(_token);
    return data != nullptr ? data->name : std::string_view();
}

std::string TokenExtensions::ExI18nKey(Token _token)
{
    return "token." + std::string(ExGetName(_token));
}

// Linear search with an exact, case-sensitive comparison. A miss still overwrites _token with up,
// so the return value is the only way to tell it from a real "up".
bool TokenExtensions::TryFromName(std::string_view _name, Token& _token)
{
    for (const auto& [token, data] : AllTokensAndData())
        if (data.name == _name)
        {
            _token = token;
            return true;
        }
    _token = Token::up;
    return false;
}

Token TokenExtensions::ExGetOppositeDirection(Token _token)
{
    switch (_token)
    {
    case Token::up:
        return Token::down;
    case Token::down:
        return Token::up;
    case Token::right:
        return Token::left;
    case Token::left:
        return Token::right;
    default:
        return _token;
    }
}

bool TokenExtensions::ExIsHorizontal(Token _token)
{
    return _token == Token::right || _token == Token::left || _token == Token::horizontal;
}

bool TokenExtensions::ExIsVertical(Token _token)
{
    return _token == Token::up || _token == Token::down || _token == Token::vertical;
}

void TokenExtensions::LogNotAnAxis(Token _token)
{
    Engine::Log::Error("Token provided is not an axis : " + std::string(ExGetName(_token)));
}

// The up returned on failure is not an axis either, so passing it on to another axis helper logs
// again.
Token TokenExtensions::GetOtherAxis(Token _axis)
{
    if (_axis == Token::horizontal)
        return Token::vertical;
    if (_axis == Token::vertical)
        return Token::horizontal;
    LogNotAnAxis(_axis);
    return Token::up;
}

// The kind of _token alone picks the branch. A direction against a colour needs no test of its
// own, because it falls through to the equality check and fails there.
bool TokenExtensions::ExMatchesColorOrDirection(Token _token, Token _other)
{
    const TokenType type = ExGetTokenType(_token);
    if (type == TokenType::direction)
    {
        // Axes are tried on both sides to keep the result the same when the arguments are swapped:
        // horizontal with left and left with horizontal both match, while horizontal with vertical
        // fails.
        if (_token == Token::horizontal)
            return ExIsHorizontal(_other);
        if (_token == Token::vertical)
            return ExIsVertical(_other);
        if (_other == Token::horizontal)
            return ExIsHorizontal(_token);
        if (_other == Token::vertical)
            return ExIsVertical(_token);
        return _token == _other;
    }
    if (type == TokenType::color)
    {
        if (_token == Token::rainbow)
            return IsFourColorOrRainbow(_other);
        if (_other == Token::rainbow)
            return IsFourColorOrRainbow(_token);
        return _token == _other;
    }
    // Negation, logical, then and lie words end here, so they do not match even themselves.
    return false;
}

// Not fully reversible: other swipes become nothing, which ExTryToSwipeDirection refuses to
// convert back.
Token TokenExtensions::FromSwipeDirection(SwipeDirection _direction)
{
    switch (_direction)
    {
    case SwipeDirection::Up:
        return Token::up;
    case SwipeDirection::Down:
        return Token::down;
    case SwipeDirection::Right:
        return Token::right;
    case SwipeDirection::Left:
        return Token::left;
    default:
        return Token::nothing;
    }
}

// On failure _direction is still written, as Up, so use it only when the result is true.
bool TokenExtensions::ExTryToSwipeDirection(Token _token, SwipeDirection& _direction)
{
    switch (_token)
    {
    case Token::up:
        _direction = SwipeDirection::Up;
        return true;
    case Token::down:
        _direction = SwipeDirection::Down;
        return true;
    case Token::right:
        _direction = SwipeDirection::Right;
        return true;
    case Token::left:
        _direction = SwipeDirection::Left;
        return true;
    default:
        _direction = SwipeDirection::Up;
        return false;
    }
}

// Opposite directions give negated unit vectors. Axes, nothing and colours give zero length, which
// must not be normalized.
glm::vec3 TokenExtensions::ExtGetOrientationVector(Token _token)
{
    switch (_token)
    {
    case Token::up:
        return {0.0f, 0.0f, 1.0f};
    case Token::right:
        return {1.0f, 0.0f, 0.0f};
    case Token::down:
        return {0.0f, 0.0f, -1.0f};
    case Token::left:
        return {-1.0f, 0.0f, 0.0f};
    default:
        return {0.0f, 0.0f, 0.0f};
    }
}

Token TokenExtensions::GetRandomDirection(SeededRandomizer _randomizer,
                                          std::optional<Token> _excludedDirection)
{
    // The upper bound is exclusive, and the cast below relies on up, right, down and left being 0
    // to 3.
    int index = _randomizer.Range(0, 4);
    // Stepping on instead of drawing again keeps the draw count at one, at the price of an uneven
    // choice: with left excluded, a draw of 3 wraps to 0, so up is picked on both 0 and 3.
    // Excluding an axis or a colour changes nothing here.
    if (_excludedDirection && static_cast<int>(*_excludedDirection) == index)
        index = (index + 1) % 4;
    return static_cast<Token>(index);
}

Token TokenExtensions::GetRandomDirectionOrColor(SeededRandomizer _randomizer,
                                                 std::optional<Token> _excludedToken)
{
    std::size_t index = static_cast<std::size_t>(_randomizer.Range(0, 9));
    // The step follows array order and wraps: excluding nothing turns index 4 into 5, red, and
    // excluding green turns 8 into 0, up.
    if (_excludedToken && DIRECTIONS_AND_COLORS[index] == *_excludedToken)
        index = (index + 1) % DIRECTIONS_AND_COLORS.size();
    return DIRECTIONS_AND_COLORS[index];
}

Token TokenExtensions::GetRandomColor(SeededRandomizer _randomizer,
                                      std::initializer_list<Token> _excludedColors)
{
    return GetRandomColor(_randomizer, false,
                          std::span<const Token>(_excludedColors.begin(), _excludedColors.size()));
}

Token TokenExtensions::GetRandomColor(SeededRandomizer _randomizer, bool _includeRainbow,
                                      std::initializer_list<Token> _excludedColors)
{
    return GetRandomColor(_randomizer, _includeRainbow,
                          std::span<const Token>(_excludedColors.begin(), _excludedColors.size()));
}

Token TokenExtensions::GetRandomColor(SeededRandomizer _randomizer, bool _includeRainbow,
                                      std::span<const Token> _excludedColors)
{
    // Index of the last colour allowed: 3 is green, 4 is rainbow.
    const int lastCandidate = _includeRainbow ? 4 : 3;
    // Counts entries, not distinct colours: without rainbow, four entries return white even if
    // some repeat. Passing this check means fewer exclusions than candidates, so at least one
    // colour is left to find below.
    if (static_cast<int>(_excludedColors.size()) > lastCandidate)
        return Token::white;
    auto excluded = [&](Token _color)
    { return std::find(_excludedColors.begin(), _excludedColors.end(), _color) != _excludedColors.end(); };
    // Drawing again keeps the remaining colours equally likely, but the number of draws varies
    // with the seed and the exclusions.
    for (int draw = 0; draw < MAX_COLOR_DRAWS; ++draw)
    {
        const Token color =
            COLOR_CANDIDATES[static_cast<std::size_t>(_randomizer.Range(0, lastCandidate + 1))];
        if (!excluded(color))
            return color;
    }
    Engine::Log::Error("GetRandomColor: no colour drawn outside the exclusions; taking the first one left");
    // Takes the first colour left in array order, without another draw: with red and blue
    // excluded, yellow.
    for (int i = 0; i <= lastCandidate; ++i)
        if (!excluded(COLOR_CANDIDATES[static_cast<std::size_t>(i)]))
            return COLOR_CANDIDATES[static_cast<std::size_t>(i)];
    return Token::white;
}

Token TokenExtensions::GetRandomLogic(SeededRandomizer _randomizer)
{
    // The bound 14 is exclusive, so this gives 12 (or) or 13 (and). It depends on those two values
    // staying adjacent.
    return static_cast<Token>(_randomizer.Range(12, 14));
}

Token TokenExtensions::GetRandomAxis(SeededRandomizer _randomizer)
{
    return _randomizer.PickFrom(Axises);
}

// The axis is checked before drawing, so a token that is not an axis returns up with no draw made.
Token TokenExtensions::GetRandomDirectionInAxis(SeededRandomizer _randomizer, Token _axisContainingDir)
{
    if (_axisContainingDir == Token::vertical)
        return _randomizer.PickFrom(VerticalAxisDirections);
    if (_axisContainingDir == Token::horizontal)
        return _randomizer.PickFrom(HorizontalAxisDirections);
    LogNotAnAxis(_axisContainingDir);
    return Token::up;
}

// With only two axes, being outside one means lying in the other, hence the swapped arrays.
Token TokenExtensions::GetRandomDirectionNotInAxis(SeededRandomizer _randomizer, Token _axisExcludingDir)
{
    if (_axisExcludingDir == Token::vertical)
        return _randomizer.PickFrom(HorizontalAxisDirections);
    if (_axisExcludingDir == Token::horizontal)
        return _randomizer.PickFrom(VerticalAxisDirections);
    LogNotAnAxis(_axisExcludingDir);
    return Token::up;
}

} // namespace Brindell::Zintar2::Levels::Generation
