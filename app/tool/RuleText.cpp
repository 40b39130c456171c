/*
 * Turns typed words into tokens and numbers, and rooms back into the text columns that the
 * commands print. The parsers write their own message to the given stream and return nothing on
 * failure, so a caller only has to pass on an exit code. On the way out, Join does the work for
 * rules, doors and answers, which differ only in the list and separator they give it. No state is
 * kept between calls.
 */
#include "RuleText.h"

#include "ToolCommand.h"
#include "game/levels/TokenExtensions.h"

#include <cstdio>
#include <limits>

namespace Zintar2Tool::RuleText
{
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

std::optional<std::vector<Token>> ParseTokens(std::string_view _text, char _separator, std::string_view _what,
                                              std::ostream& _err)
{
    std::vector<Token> tokens;
    std::size_t start = 0;
    while (start <= _text.size())
    {
        std::size_t end = _text.find(_separator, start);
        if (end == std::string_view::npos)
            end = _text.size();
        const std::string_view word = _text.substr(start, end - start);
        // Moving past the separator can leave start equal to the length, and the loop still runs
        // then. That is how "a," is seen to end in an empty item. An empty text likewise gives one
        // empty item: refused for commas, an empty list for blanks.
        start = end + 1;
        if (word.empty())
        {
            if (_separator == ' ')
                continue;
            _err << "malformed " << _what << " list: \"" << _text << "\" has an empty item\n";
            return std::nullopt;
        }
        Token token;
        if (!TokenExtensions::TryFromName(word, token))
        {
            _err << "unknown " << _what << ": " << word << "\n";
            return std::nullopt;
        }
        tokens.push_back(token);
    }
    return tokens;
}

// _flag is printed as it stands, so callers include their command's name in it, as in "level:
// --seed".
std::optional<int> ParseInt32(std::string_view _flag, const std::string& _text, std::ostream& _err)
{
    long long value = 0;
    if (!ParseInteger(_text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
    {
        _err << _flag << ": not a 32-bit whole number: " << _text << "\n";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string Join(const std::vector<Token>& _tokens, std::string_view _separator)
{
    std::string text;
    for (std::size_t i = 0; i < _tokens.size(); ++i)
    {
        if (i > 0)
            text += _separator;
        text += TokenExtensions::ExGetName(_tokens[i]);
    }
    return text;
}

std::string AnswerList(const std::vector<Token>& _tokens)
{
    return _tokens.empty() ? "-" : Join(_tokens, " ");
}

std::string RuleWords(const RoomDescription& _room)
{
    std::vector<Token> words;
    if (_room.IsALie())
        words.push_back(Token::lie);
    words.insert(words.end(), _room.Rule().Tokens().begin(), _room.Rule().Tokens().end());
    return Join(words, " ");
}

std::string Doors(const RoomDescription& _room)
{
    const auto& doors = _room.Doors();
    // The order up, right, down, left is what readers of the column depend on.
    return Join({doors.upColor, doors.rightColor, doors.downColor, doors.leftColor}, ",");
}

std::string Seconds(float _seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(_seconds));
    return text;
}

} // namespace Zintar2Tool::RuleText
