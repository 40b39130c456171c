// A streaming reader of separator-delimited records: quoted values with doubled quotes inside,
// records that span several lines, and an optional header line that tells the record shape.
#pragma once

#include "game/devtools/CSV/CSVTextEncoding.h"

#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Productivity::CSV
{

class CSVReader
{
  public:
    static constexpr char DEFAULT_SEPARATOR = ';';
    using KeyValueLine = std::map<std::string, std::optional<std::string>>;

    // A file that cannot be opened is logged and leaves the reader closed (IsOpen false): every
    // read then gives no record. _encoding names the file's text encoding (UTF-8 when empty).
    CSVReader(const std::string& _path, int _columnQty,
              std::optional<std::vector<std::string>> _headers = std::nullopt,
              char _separator = DEFAULT_SEPARATOR, std::string_view _encoding = CSVTextEncoding::UTF8,
              bool _skipHeaders = false);

    bool IsOpen() const { return currentReader != nullptr; }
    const std::string& EncodingName() const { return encoding.Name(); }
    char Separator() const { return separator; }
    int ColumnQty() const { return columnQty; }

    // The next record as it stands in the file (line breaks of quoted values kept), trimmed;
    // nothing at the end of the file.
    std::optional<std::string> ReadRawLine();
    // The next record's values; an empty list at the end of the file.
    std::vector<std::string> ReadLineAsList();
    // The next record under the headers. The same buffer is returned by every call (copy what
    // you keep); null for a reader without headers.
    const KeyValueLine* ReadLineAsKeyValue();
    bool HasReachEndOfFile();
    void CloseReader();

  private:
    std::optional<std::string> ReadPhysicalLine();

    std::string filePath;
    char separator;
    // The file itself for UTF-8, else its text converted to UTF-8 once opened; none when closed.
    std::unique_ptr<std::istream> currentReader;
    std::optional<std::vector<std::string>> headers;
    int columnQty;
    KeyValueLine lineValuesByKeysBuffer;
    CSVTextEncoding encoding;
    bool firstLine = true;
};

} // namespace Brindell::Productivity::CSV
