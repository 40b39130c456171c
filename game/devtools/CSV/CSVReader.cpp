// Reading records: a record goes on over further lines while a quoted value is still open or
// fewer values than expected were found, with a bound of 100 further lines.
#include "game/devtools/CSV/CSVReader.h"

#include "engine/core/CompositeFormat.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "game/devtools/CSV/CSVFieldScanner.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace Brindell::Productivity::CSV
{

namespace
{
// Each of the two loops in ReadRawLine counts up to this bound on its own.
constexpr int MAX_CONTINUATION_LINES = 100;

std::string Format(std::string_view _format, std::initializer_list<Engine::FormatArg> _args)
{
    return Engine::CompositeFormat(_format, std::span<const Engine::FormatArg>(_args.begin(), _args.size()));
}

struct FieldScan
{
    int count = 0;
    bool quoteStillOpen = false;
};

FieldScan Scan(const std::string& _prepared, char _separator)
{
    const std::vector<CSVField> fields = CSVFieldScanner::Fields(_prepared, _separator);
    FieldScan scan;
    scan.count = static_cast<int>(fields.size());
    // The last value opened with a quote but the text does not end with one: a;"b is still open,
    // a;"b" is not.
    scan.quoteStillOpen =
        !fields.empty() && fields.back().openedByQuote && (_prepared.empty() || _prepared.back() != '"');
    return scan;
}
} // namespace

CSVReader::CSVReader(const std::string& _path, int _columnQty,
                     std::optional<std::vector<std::string>> _headers, char _separator,
                     std::string_view _encoding, bool _skipHeaders)
    : filePath(_path), separator(_separator), headers(std::move(_headers)), columnQty(_columnQty),
      encoding(_encoding)
{
    // Binary mode leaves line ends as they are in the file; ReadPhysicalLine takes off the '\r'.
    auto file = std::make_unique<std::ifstream>(_path, std::ios::binary);
    if (!file->is_open())
        Engine::Log::Error(
            Format("Cannot open the file {0} for reading: {1}", {_path, std::strerror(errno)}));
    else if (encoding.IsUtf8())
        currentReader = std::move(file);
    else
    {
        // Records are split on UTF-8 text: the file is converted as a whole, then read line by line.
        std::ostringstream bytes;
        bytes << file->rdbuf();
        currentReader = std::make_unique<std::istringstream>(encoding.Decode(bytes.str()));
    }
    // Given headers override _columnQty, and a skipped header line overrides both below.
    if (headers)
        columnQty = static_cast<int>(headers->size());
    if (_skipHeaders)
    {
        // Read as one physical line, since ReadRawLine needs the column count that is only worked
        // out from this line.
        const std::string headerLine = ReadPhysicalLine().value_or(std::string());
        if (headerLine.find(';') != std::string::npos && separator != ';')
        {
            Engine::Log::Warning(
                Format("The headers seems to use <{0}> separator instead of <{1}> switching to <{2}>",
                       {';', separator, ';'}));
            separator = ';';
        }
        // One more value than separators: "id;name;text" has two and gives 3. The separator must
        // be settled before this count.
        columnQty = 1;
        for (char character : headerLine)
            columnQty += character == separator ? 1 : 0;
    }
    if (headers)
        for (const std::string& header : *headers)
            lineValuesByKeysBuffer[header] = std::nullopt;
}

std::optional<std::string> CSVReader::ReadPhysicalLine()
{
    if (currentReader == nullptr)
        return std::nullopt;
    std::string line;
    if (!std::getline(*currentReader, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A UTF-8 file may open with a byte-order mark: it is no part of the first value.
    if (std::exchange(firstLine, false) && line.starts_with("\xEF\xBB\xBF"))
        line.erase(0, 3);
    return line;
}

// Gathers one record in two steps: lines are added until there are enough values, then until a
// quoted last value is closed. The prepared text serves only for counting and for finding the
// closing quote; the raw text is what callers get.
std::optional<std::string> CSVReader::ReadRawLine()
{
    std::optional<std::string> first = ReadPhysicalLine();
    if (!first)
        return std::nullopt;
    std::string raw = *first;
    std::string prepared = CSVFieldScanner::PrepareQuotes(raw, separator);
    FieldScan scan = Scan(prepared, separator);

    int further = 0;
    // With three columns, 1;"a has two values, and adding b";c makes three. A blank line counts as
    // one empty value, so with several columns it is joined to the record after it.
    while (scan.count < columnQty && further < MAX_CONTINUATION_LINES)
    {
        std::optional<std::string> next = ReadPhysicalLine();
        if (!next)
            break;
        ++further;
        // The line break is kept only inside an open quoted value, where it belongs to the value.
        raw += scan.quoteStillOpen ? "\n" + *next : *next;
        prepared += CSVFieldScanner::PrepareQuotes(*next, separator);
        scan = Scan(prepared, separator);
    }
    if (further == MAX_CONTINUATION_LINES)
        Engine::Log::Error("couldn't reach the end of line : " + raw);

    if (scan.count != columnQty)
    {
        Engine::Log::Error(
            Format("Each line should have as many values as there are headers or as found in the "
                   "first line, found ({0}) expected ({1}) in : {2} ",
                   {scan.count, columnQty, raw}));
        // The record is logged but still handed over, so callers may get too few or too many
        // values.
        return raw;
    }

    // The count is right but the last value goes on: with two columns, 1;"a needs the following b"
    // as well. A doubled quote at a line's end has become a marker by now and does not close the
    // value.
    if (scan.quoteStillOpen)
    {
        further = 0;
        while (further < MAX_CONTINUATION_LINES && (prepared.empty() || prepared.back() != '"'))
        {
            std::optional<std::string> next = ReadPhysicalLine();
            if (!next)
                break;
            ++further;
            raw += "\n" + *next;
            prepared += CSVFieldScanner::PrepareQuotes(*next, separator);
        }
        if (further == MAX_CONTINUATION_LINES)
            Engine::Log::Error("couldn't reach the end of line : " + raw);
    }
    return Engine::Culture::Trim(raw);
}

std::vector<std::string> CSVReader::ReadLineAsList()
{
    std::optional<std::string> raw = ReadRawLine();
    if (!raw)
        return {};
    // Prepared again from the raw record, because the text ReadRawLine counted on has lost the
    // line breaks. The fields are views into this string, so it must outlive the loop.
    const std::string prepared = CSVFieldScanner::PrepareQuotes(*raw, separator);
    std::vector<std::string> values;
    for (const CSVField& field : CSVFieldScanner::Fields(prepared, separator))
        values.push_back(CSVFieldScanner::CleanValue(field.value));
    if (headers)
    {
        // Short records are filled up with empty text: two values under three headers gain a
        // third, "". Longer ones are logged and returned uncut.
        if (values.size() <= headers->size())
            values.resize(headers->size());
        else
            Engine::Log::Error(
                Format("This line must have less or as many values as the headers: {0}", {prepared}));
    }
    return values;
}

const CSVReader::KeyValueLine* CSVReader::ReadLineAsKeyValue()
{
    if (!headers)
    {
        Engine::Log::Error("Should not try to read line as KeyValue without headers");
        return nullptr;
    }
    // The buffer is reused, so the last record's values must go first; at the end of the file it
    // is returned with every value unset, not as null.
    for (auto& [header, value] : lineValuesByKeysBuffer)
        value = std::nullopt;
    const std::vector<std::string> values = ReadLineAsList();
    if (values.empty())
        return &lineValuesByKeysBuffer;
    // ReadLineAsList has already filled up short records, so only one with too many values gets
    // here; the loop below drops the surplus.
    if (values.size() != headers->size())
    {
        std::string joined;
        for (std::size_t i = 0; i < values.size(); ++i)
            joined += (i == 0 ? "" : ", ") + values[i];
        Engine::Log::Error(
            Format("There must be as many values as headers, found {0} expected {1} , not true for : {2}",
                   {values.size(), headers->size(), joined}));
    }
    for (std::size_t i = 0; i < values.size() && i < headers->size(); ++i)
        lineValuesByKeysBuffer[(*headers)[i]] = values[i];
    return &lineValuesByKeysBuffer;
}

bool CSVReader::HasReachEndOfFile()
{
    // Peeking takes no character, so the next read loses nothing. A closed reader counts as
    // finished.
    return currentReader == nullptr || currentReader->peek() == std::char_traits<char>::eof();
}

void CSVReader::CloseReader()
{
    currentReader.reset();
}

} // namespace Brindell::Productivity::CSV
