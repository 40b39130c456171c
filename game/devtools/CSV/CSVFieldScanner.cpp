// Scans fields as the reader's rule reads them: a value starts at a line start or after a separator,
// is quoted (and then may hold separators and line breaks) or bare, and ends before a separator or
// a line end.
#include "game/devtools/CSV/CSVFieldScanner.h"

#include <optional>

namespace Brindell::Productivity::CSV
{

namespace
{
// Markers that never appear in the text tables these files hold: one stands for a quote written
// twice, the other for an empty quoted value.
constexpr char QUOTE_MARKER = '\x01';
constexpr char EMPTY_MARKER = '\x02';

std::string ReplaceAll(std::string_view _text, std::string_view _from, std::string_view _to)
{
    std::string result;
    result.reserve(_text.size());
    std::size_t position = 0;
    while (position < _text.size())
    {
        if (_text.substr(position, _from.size()) == _from)
        {
            result += _to;
            position += _from.size();
        }
        else
            result += _text[position++];
    }
    return result;
}

bool IsLineStart(std::string_view _text, std::size_t _position)
{
    return _position == 0 || _text[_position - 1] == '\n';
}

bool IsLineEnd(std::string_view _text, std::size_t _position)
{
    return _position == _text.size() || _text[_position] == '\n';
}

// The value part of a field from _position (just past the line start or the separator).
std::optional<CSVField> MatchValue(std::string_view _text, std::size_t _position, char _separator)
{
    const bool openedByQuote = _position < _text.size() && _text[_position] == '"';
    for (int leadingQuote = openedByQuote ? 1 : 0; leadingQuote >= 0; --leadingQuote)
    {
        const std::size_t valueStart = _position + static_cast<std::size_t>(leadingQuote);
        std::size_t longest = valueStart;
        while (longest < _text.size() && _text[longest] != '"' &&
               (openedByQuote || _text[longest] != _separator))
            ++longest;
        for (std::size_t valueEnd = longest + 1; valueEnd-- > valueStart;)
        {
            const bool closingQuote = valueEnd < _text.size() && _text[valueEnd] == '"';
            for (int trailingQuote = closingQuote ? 1 : 0; trailingQuote >= 0; --trailingQuote)
            {
                const std::size_t end = valueEnd + static_cast<std::size_t>(trailingQuote);
                if (IsLineEnd(_text, end) || _text[end] == _separator)
                    return CSVField{0, end, openedByQuote, _text.substr(valueStart, valueEnd - valueStart)};
            }
        }
    }
    return std::nullopt;
}

std::optional<CSVField> MatchAt(std::string_view _text, std::size_t _position, char _separator,
                                bool _lineStartTaken)
{
    if (!_lineStartTaken && IsLineStart(_text, _position))
    {
        if (std::optional<CSVField> field = MatchValue(_text, _position, _separator))
        {
            field->start = _position;
            return field;
        }
    }
    if (_position < _text.size() && _text[_position] == _separator)
    {
        if (std::optional<CSVField> field = MatchValue(_text, _position + 1, _separator))
        {
            field->start = _position;
            return field;
        }
    }
    return std::nullopt;
}
} // namespace

std::string CSVFieldScanner::PrepareQuotes(std::string_view _text, char _separator)
{
    const std::string separator(1, _separator);
    const std::string quote(1, QUOTE_MARKER);
    // A leading separator makes the line start follow the same rules; it is taken off again below.
    std::string text = separator + std::string(_text);
    text = ReplaceAll(text, separator + "\"\"\"", separator + "\"" + quote);
    text = ReplaceAll(text, "\"\"\"" + separator, quote + "\"" + separator);
    text = ReplaceAll(text, separator + "\"\"", separator + std::string(1, EMPTY_MARKER));
    text = ReplaceAll(text, "\"\"", quote);
    return text.substr(1);
}

std::string CSVFieldScanner::CleanValue(std::string_view _preparedValue)
{
    std::string result;
    result.reserve(_preparedValue.size());
    for (char character : _preparedValue)
    {
        if (character == QUOTE_MARKER)
            result += '"';
        else if (character != EMPTY_MARKER)
            result += character;
    }
    return result;
}

std::vector<CSVField> CSVFieldScanner::Fields(std::string_view _prepared, char _separator)
{
    std::vector<CSVField> fields;
    std::size_t position = 0;
    bool lineStartTaken = false;
    while (position <= _prepared.size())
    {
        std::optional<CSVField> field = MatchAt(_prepared, position, _separator, lineStartTaken);
        if (!field)
        {
            ++position;
            lineStartTaken = false;
            continue;
        }
        fields.push_back(*field);
        // An empty first value ends where the separator after it starts: that separator still
        // opens the next value, or ";a" would lose its "a".
        lineStartTaken = field->end == field->start;
        position = field->end;
    }
    return fields;
}

} // namespace Brindell::Productivity::CSV
