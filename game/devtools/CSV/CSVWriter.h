// Writes rows as separator-delimited records with every value quoted, to one file or split by
// column sets over several files.
#pragma once

#include "game/devtools/CSV/CSVDataLineBuffer.h"
#include "game/devtools/CSV/CSVSplitDataModel.h"
#include "game/devtools/CSV/CSVTextEncoding.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Productivity::CSV
{

class CSVWriter
{
  public:
    static constexpr const char* DEFAULT_SEPARATOR = ";";

    // Open failures are logged and leave the writer closed (IsOpen false; writes return false).
    // _encoding names the files' text encoding (UTF-8 when empty).
    CSVWriter(const std::string& _path, std::optional<std::vector<std::string>> _headers = std::nullopt,
              std::optional<CSVDataLineBuffer> _lineBuffer = std::nullopt,
              std::string _separator = DEFAULT_SEPARATOR, bool _append = false,
              std::string_view _encoding = CSVTextEncoding::UTF8);
    CSVWriter(std::vector<std::string> _headers, std::vector<CSVSplitDataModel> _splitDataModels,
              std::string _separator = DEFAULT_SEPARATOR, bool _append = false,
              std::string_view _encoding = CSVTextEncoding::UTF8);
    ~CSVWriter();
    CSVWriter(const CSVWriter&) = delete;
    CSVWriter& operator=(const CSVWriter&) = delete;

    bool IsOpen() const { return isOpen; }
    const std::string& EncodingName() const { return encodingName; }
    CSVDataLineBuffer* DataLineBuffer() { return dataLineBuffer ? &*dataLineBuffer : nullptr; }

    // A failed write closes every file of the writer and returns false. An absent value is
    // written as the empty quoted value.
    bool WriteStringsLine(const std::vector<std::optional<std::string>>& _values);
    bool WriteStringsLine(const std::vector<std::string>& _values);
    bool WriteStringLine(const std::string& _text, std::ofstream* _writer = nullptr);
    bool WriteLineBuffer(const CSVDataLineBuffer& _buffer);
    bool WriteAndClearLineBuffer(CSVDataLineBuffer* _buffer = nullptr);
    void CloseWriter();

  private:
    std::string JoinQuoted(const std::vector<const std::optional<std::string>*>& _values) const;
    // Each file keeps its own conversion state (its byte-order mark comes once).
    CSVTextEncoding& EncoderFor(const std::ofstream* _writer);

    std::string filePath;
    std::string separator;
    std::optional<CSVDataLineBuffer> dataLineBuffer;
    std::ofstream currentWriter;
    std::map<std::string, std::unique_ptr<std::ofstream>> currentWriters;
    std::vector<CSVSplitDataModel> splitDataModels;
    std::vector<std::string> headers;
    bool isOpen = false;
    std::string encodingName;
    std::map<const std::ofstream*, std::unique_ptr<CSVTextEncoding>> encoders;
};

} // namespace Brindell::Productivity::CSV
