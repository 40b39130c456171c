// A grid line's values are: an empty value before a tab or line break, a quoted value (doubled
// quotes inside), or a bare run up to a tab or line break; each may be followed by one tab.
#include "game/devtools/CSV/CSVReaderHelper.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Brindell::Productivity::CSV
{

namespace
{
// A tab separates values within a line, while carriage return and line feed also count, so a bare
// value stops before a Windows line ending.
bool IsBreak(char _character)
{
    return _character == '\t' || _character == '\r' || _character == '\n';
}

// A quoted value from _position: the end of its closing quote, or npos when it does not close.
std::size_t QuotedEnd(const std::string& _line, std::size_t _position)
{
    if (_position >= _line.size() || _line[_position] != '"')
        return std::string::npos;
    std::size_t lastClosing = std::string::npos;
    std::size_t position = _position + 1;
    // The longest run of non-quotes and doubled quotes that a quote still closes.
    while (position < _line.size())
    {
        if (_line[position] != '"')
            ++position;
        else if (position + 1 < _line.size() && _line[position + 1] == '"')
        {
            // The first quote of a doubled pair is kept as a fallback end in case the text runs
            // out before a lone quote. For "a""b with no final quote the result is 3, so the value
            // is a and the rest, "b, is read as the next value.
            if (position > _position + 1)
                lastClosing = position + 1;
            position += 2;
        }
        else
        {
            if (position > _position + 1)
                lastClosing = position + 1;
            break;
        }
    }
    return lastClosing;
}
} // namespace

std::optional<std::string> CSVReaderHelper::Load(const std::string& _fileName)
{
    // Binary mode keeps line endings and bytes as they are on disk, so decoding and splitting see
    // the real content.
    std::ifstream file(_fileName, std::ios::binary);
    if (!file.is_open())
    {
        Engine::Log::Error("Cannot read " + _fileName + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file copies nothing and still returns an empty string, so callers can tell it from
    // a file that could not be opened.
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> CSVReaderHelper::SplitCsvLine(const std::string& _line)
{
    std::vector<std::string> values;
    std::size_t position = 0;
    while (position < _line.size())
    {
        std::size_t end;
        if (IsBreak(_line[position]))
        {
            // The break itself is not consumed here. In a, tab, tab, b the first tab is eaten with
            // a, the second yields the empty value and is eaten below, giving three values.
            values.emplace_back();
            end = position;
        }
        else if (std::size_t quotedEnd = QuotedEnd(_line, position); quotedEnd != std::string::npos)
        {
            // quotedEnd lies just past the closing quote, so 2 takes off both outer quotes: "a""b"
            // at position 0 ends at 6 and gives the 4 characters a""b. Inner pairs stay doubled
            // until SplitCSVGrid reduces them.
            values.push_back(_line.substr(position + 1, quotedEnd - position - 2));
            end = quotedEnd;
        }
        else
        {
            end = position;
            while (end < _line.size() && !IsBreak(_line[end]))
                ++end;
            values.push_back(_line.substr(position, end - position));
        }
        if (end < _line.size() && _line[end] == '\t')
            ++end;
        // At a carriage return or line feed end has not moved, so the step of one is what keeps
        // the loop from running forever.
        position = end > position ? end : position + 1;
    }
    return values;
}

CSVGrid CSVReaderHelper::SplitCSVGrid(const std::string& _csvText)
{
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t lineBreak = _csvText.find('\n', start);
        // On the last line lineBreak is npos, and substr cuts the oversized count at the end of
        // the text. Text that ends in a line feed therefore adds a last line without values.
        lines.push_back(SplitCsvLine(_csvText.substr(start, lineBreak - start)));
        if (lineBreak == std::string::npos)
            break;
        start = lineBreak + 1;
    }
    std::size_t widest = 0;
    for (const std::vector<std::string>& line : lines)
        widest = std::max(widest, line.size());

    // The grid has one column and one row more than the data, and these stay without a value.
    // Lines of 2 and 1 values give 3 columns of 3 rows, and the short line's second cell stays
    // absent too.
    CSVGrid grid(widest + 1, std::vector<std::optional<std::string>>(lines.size() + 1));
    for (std::size_t row = 0; row < lines.size(); ++row)
    {
        for (std::size_t column = 0; column < lines[row].size(); ++column)
        {
            std::string cell;
            const std::string& value = lines[row][column];
            for (std::size_t i = 0; i < value.size(); ++i)
            {
                cell += value[i];
                // One quote of each pair is dropped, so a""b becomes a"b and three quotes in a row
                // become two. Bare values go through the same step.
                if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"')
                    ++i;
            }
            grid[column][row] = std::move(cell);
        }
    }
    return grid;
}

void CSVReaderHelper::DebugOutputGrid(const CSVGrid& _grid)
{
    std::string text;
    const std::size_t rowCount = _grid.empty() ? 0 : _grid.front().size();
    // Adding 1 on the left avoids an unsigned wrap when there are no rows. Both loops stop before
    // the spare last row and column that SplitCSVGrid adds.
    for (std::size_t row = 0; row + 1 < rowCount; ++row)
    {
        for (std::size_t column = 0; column + 1 < _grid.size(); ++column)
            text += _grid[column][row].value_or(std::string()) + "|";
        text += "\n";
    }
    Engine::Log::Info(text);
}

} // namespace Brindell::Productivity::CSV
