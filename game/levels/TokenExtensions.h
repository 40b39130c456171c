// The token table (kind, reading time, name) and the token helpers: opposites, axes, matching a word
// against a direction or a door colour, swipe conversions, and the seeded pickers that sequences use to
// draw words. Pickers take their randomizer by value: they draw from their own copy.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "game/levels/Token.h"
#include "game/levels/TokenType.h"

#include <array>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindell::Zintar2::Levels::Generation
{

class TokenExtensions
{
  public:
    TokenExtensions() = delete;

    using SeededRandomizer = Maths::Randomization::SeededRandomizer;
    using SwipeDirection = UI::EventSystems::SwipeDirection;

    struct TokenData
    {
        std::string_view name;
        TokenType type;
        float time; // seconds of reading time the word adds to a room's timer
    };

    // The table in its own order: up, right, down, left, nothing, horizontal, vertical, the colours,
    // not, or, and, then, lie.
    static const std::vector<std::pair<Token, TokenData>>& AllTokensAndData();
    static const std::vector<Token>& AllTokens();

    // The order in which doors and directions are walked everywhere.
    static constexpr std::array<Token, 4> cardinalDirections = {Token::up, Token::right, Token::down,
                                                                Token::left};
    static constexpr std::array<Token, 2> VerticalAxisDirections = {Token::up, Token::down};
    static constexpr std::array<Token, 2> HorizontalAxisDirections = {Token::right, Token::left};
    static constexpr std::array<Token, 2> Axises = {Token::vertical, Token::horizontal};

    // A value outside the table: direction, 0 and an empty name.
    static TokenType ExGetTokenType(Token _token);
    static float ExGetTokenTime(Token _token);
    static std::string_view ExGetName(Token _token);
    // "token." + name, the translation key of the word.
    static std::string ExI18nKey(Token _token);
    // The word in the current language.
    static std::string ExI18nValue(Token _token);
    // The token whose table name is _name exactly; false and up otherwise.
    static bool TryFromName(std::string_view _name, Token& _token);

    // up <-> down, right <-> left; every other token is its own opposite.
    static Token ExGetOppositeDirection(Token _token);
    static bool ExIsHorizontal(Token _token);
    static bool ExIsVertical(Token _token);
    // horizontal <-> vertical; anything else logs "Token provided is not an axis : NAME" and gives up.
    static Token GetOtherAxis(Token _axis);
    // Symmetric: whether a rule word matches a direction or a door colour (axes match their directions,
    // rainbow matches the four colours and itself, not/or/and/then/lie match nothing).
    static bool ExMatchesColorOrDirection(Token _token, Token _other);

    static Token FromSwipeDirection(SwipeDirection _direction);
    static bool ExTryToSwipeDirection(Token _token, SwipeDirection& _direction);
    // Where a door leads on the playfield: up is +Z, right +X, down -Z, left -X; others zero.
    static glm::vec3 ExtGetOrientationVector(Token _token);

    // ---- Seeded pickers; the draws each makes are part of its contract. ----

    // Range(0, 4) as a direction; the excluded one is replaced by the next in door order. One draw.
    static Token GetRandomDirection(SeededRandomizer _randomizer,
                                    std::optional<Token> _excludedDirection = {});
    // One of up, right, down, left, nothing, red, blue, yellow, green; the excluded one becomes the next.
    static Token GetRandomDirectionOrColor(SeededRandomizer _randomizer,
                                           std::optional<Token> _excludedToken = {});
    // Red, blue, yellow or green (and rainbow when asked), drawn again until not excluded; white without
    // drawing when the exclusions outnumber the candidates.
    static Token GetRandomColor(SeededRandomizer _randomizer,
                                std::initializer_list<Token> _excludedColors = {});
    static Token GetRandomColor(SeededRandomizer _randomizer, bool _includeRainbow,
                                std::span<const Token> _excludedColors = {});
    static Token GetRandomColor(SeededRandomizer _randomizer, bool _includeRainbow,
                                std::initializer_list<Token> _excludedColors);
    // or / and, one draw.
    static Token GetRandomLogic(SeededRandomizer _randomizer);
    static Token GetRandomAxis(SeededRandomizer _randomizer);
    // A direction of the axis (or of the other axis); a token that is not an axis logs and gives up.
    static Token GetRandomDirectionInAxis(SeededRandomizer _randomizer, Token _axisContainingDir);
    static Token GetRandomDirectionNotInAxis(SeededRandomizer _randomizer, Token _axisExcludingDir);

  private:
    static const TokenData* Find(Token _token);
    static void LogNotAnAxis(Token _token);
};

} // namespace Brindell::Zintar2::Levels::Generation
