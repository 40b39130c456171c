// Parsing and judging of room rules.
#include "game/levels/RoomRule.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/TokenExtensions.h"

namespace Brindell::Zintar2::Levels::Generation
{

// Splits judging a room into two stages. The list constructor stores the words without the lie
// marker and records where the operator words stand; IsGood later cuts the stored list at those
// positions, sends each part to CheckRulePart and joins the answers. Positions count in the stored
// list, so {lie, up, and_, red} records the and_ at 1, not 2.
RoomRule::RoomRule(std::span<const Token> _tokenList)
{
    tokens.reserve(_tokenList.size());
    int lieSeen = 0;
    for (std::size_t input = 0; input < _tokenList.size(); ++input)
    {
        const Token token = _tokenList[input];
        const int position = static_cast<int>(input) - lieSeen;
        if (TokenExtensions::ExGetTokenType(token) == TokenType::logical)
            logicalIndex = position;
        if (token == Token::lie)
        {
            isALie = true;
            lieSeen = 1;
            continue;
        }
        if (token == Token::then)
            thenIndex = position;
        else if (token == Token::nothing)
            nothingIndex = position;
        tokens.push_back(token);
    }
}

RoomRule::RoomRule(Token _token) : tokens{_token} {}

Token RoomRule::GetTokenAt(int _index) const
{
    if (!DebugTools::Assert::IsTrue(_index >= 0 && _index < TokenCount(),
                                    "Rule token index {0} is outside the {1} tokens", _index, TokenCount()))
        return Token::up;
    return tokens[static_cast<std::size_t>(_index)];
}

// The word is looked up at the index equal to the number of negations in the part, so the
// negations must all stand before it.
bool RoomRule::CheckRulePart(Token _direction, Token _color, std::span<const Token> _part, bool _negated)
{
    int negations = _negated ? 1 : 0;
    for (Token token : _part)
        if (TokenExtensions::ExGetTokenType(token) == TokenType::negation)
            ++negations;
    // Tested before any flipping, so a transparent door fails even a negated part such as [not_,
    // up].
    if (_color == Token::transparent)
        return false;
    // The word sits at position `negations` of the part as judged, [not] + part for a negated one.
    const int wordIndex = _negated ? negations - 1 : negations;
    if (!DebugTools::Assert::IsTrue(wordIndex < static_cast<int>(_part.size()),
                                    "A rule part holds no word after its negations"))
        return false;
    const Token word = _part[static_cast<std::size_t>(wordIndex)];
    bool matches = false;
    const TokenType type = TokenExtensions::ExGetTokenType(word);
    if (type == TokenType::direction)
        matches = TokenExtensions::ExMatchesColorOrDirection(word, _direction);
    else if (type == TokenType::color)
        matches = TokenExtensions::ExMatchesColorOrDirection(word, _color);
    // Only parity counts: [not_, not_, up] has two negations, takes the word at index 2 and is
    // judged like [up].
    if (negations % 2 == 1)
    {
        // A swipe gets the plain opposite. Waiting does not: with no match against [not_, up] it
        // yields false != false, so waiting fails.
        if (_direction != Token::nothing)
            return !matches;
        return (word == Token::nothing) != matches;
    }
    return matches;
}

bool RoomRule::IsGood(Token _direction, Token _color) const
{
    const std::span<const Token> all(tokens);
    if (logicalIndex > 0)
    {
        const auto split = static_cast<std::size_t>(logicalIndex);
        const bool first = CheckRulePart(_direction, _color, all.first(split), isALie);
        const bool second = CheckRulePart(_direction, _color, all.subspan(split + 1), isALie);
        const Token operation = tokens[split];
        // The parts come back already negated for a lie, so the operator swaps: not (up and red)
        // equals (not up) or (not red).
        if (operation == Token::and_)
            return isALie ? (first || second) : (first && second);
        if (operation == Token::or_)
            return isALie ? (first && second) : (first || second);
        return false;
    }
    // Reached only without a usable operator, so an and/or takes precedence over a then.
    const std::span<const Token> part = thenIndex > 0 ? all.first(static_cast<std::size_t>(thenIndex)) : all;
    return CheckRulePart(_direction, _color, part, isALie);
}

} // namespace Brindell::Zintar2::Levels::Generation
