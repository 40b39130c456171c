// The parsed instruction of one room, and the one question the game asks of it: does this swipe (or
// waiting, `nothing`) through a door of this colour obey? A rule is shared by the rooms that use it and
// never changes after it is built.
#pragma once

#include "game/levels/Token.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{
class ITokenColorModifier;
}

namespace Brindell::Zintar2::Levels::Generation
{

class RoomRule
{
  public:
    // Parses a word list: a `lie` marker is dropped and makes the rule a lie; the positions of the last
    // and/or, then and nothing are recorded in the list without the marker.
    explicit RoomRule(std::span<const Token> _tokenList);
    RoomRule(std::initializer_list<Token> _tokenList)
        : RoomRule(std::span<const Token>(_tokenList.begin(), _tokenList.size()))
    {
    }
    // A rule of that one word, not parsed: no positions, never a lie (so [nothing] built this way is not
    // IsNothing, though it is judged the same).
    explicit RoomRule(Token _token);

    int TokenCount() const { return static_cast<int>(tokens.size()); }
    // The word at _index; an index outside the rule is logged and gives up.
    Token GetTokenAt(int _index) const;
    const std::vector<Token>& Tokens() const { return tokens; }
    bool IsALie() const { return isALie; }
    bool IsNothing() const { return nothingIndex == 0 && TokenCount() == 1; }
    bool HasThenToken() const { return thenIndex != -1; }
    int LogicalIndex() const { return logicalIndex; }
    int NothingIndex() const { return nothingIndex; }
    int ThenIndex() const { return thenIndex; }

    // Whether _direction (nothing for waiting) through a door of _color obeys the words this room judges:
    // both parts around an and/or, else the words before `then`, else all; a lie negates each part and
    // swaps the operator.
    bool IsGood(Token _direction, Token _color) const;

    // The rich-text sentence a room of this rule shows in the current language, one ink per rule word
    // (white plain, transparent hidden, any other token a word in that token's colour).
    std::string GetSentence(Modifiers::ITokenColorModifier* _tokenColorModifier,
                            std::span<const Token> _tokensColors) const;
    // Appends the words of positions [_startIndex, _endIndex) to _sentence.
    std::string HandleSentencePart(std::string _sentence, Modifiers::ITokenColorModifier* _tokenColorModifier,
                                   std::span<const Token> _tokensColors, int _startIndex, int _endIndex,
                                   std::string_view _charBetweenTokens) const;
    // The entries of [_startIndex, _endIndex), reversed in the languages that put the words of a part
    // the other way round.
    static std::vector<Token> ReorderTokensByLang(std::span<const Token> _tokens, int _startIndex, int _endIndex);
    static int NegationCount(std::span<const Token> _tokens, int _startIndex, int _endIndex);
    // "#RRGGBBAA" of the colour the capability gives the token in a sentence.
    static std::string HTMLColorFromToken(Token _color, Modifiers::ITokenColorModifier* _tokenColorModifier);

  private:
    // One part: the word after its leading negations, matched against the direction or the colour and
    // flipped by an odd count. _negated stands for a `not` put in front of the part (lie rules).
    static bool CheckRulePart(Token _direction, Token _color, std::span<const Token> _part, bool _negated);

    std::vector<Token> tokens;
    int logicalIndex = -1;
    int nothingIndex = -1;
    int thenIndex = -1;
    bool isALie = false;
};

} // namespace Brindell::Zintar2::Levels::Generation
