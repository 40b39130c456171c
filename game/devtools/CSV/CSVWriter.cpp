// Every value is written quoted with its inner quotes doubled, so any text reads back unchanged.
#include "game/devtools/CSV/CSVWriter.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Brindell::Productivity::CSV
{

namespace
{
// Binary mode keeps the line feed from being translated, which would damage two-byte encodings.
// Without append an existing file is emptied.
std::ios::openmode OpenMode(bool _append)
{
    return std::ios::binary | (_append ? std::ios::app : std::ios::trunc);
}

void LogOpenFailure(const std::string& _path)
{
    Engine::Log::Error("Cannot open the file " + _path + " for writing: " + std::strerror(errno));
}

} // namespace

// The encoding name is resolved once through a temporary CSVTextEncoding. An unknown name is thus
// logged here, and the encoders made later receive the name really in use.
CSVWriter::CSVWriter(const std::string& _path, std::optional<std::vector<std::string>> _headers,
                     std::optional<CSVDataLineBuffer> _lineBuffer, std::string _separator, bool _append,
                     std::string_view _encoding)
    : filePath(_path), separator(std::move(_separator)), dataLineBuffer(std::move(_lineBuffer)),
      headers(_headers.value_or(std::vector<std::string>())), encodingName(CSVTextEncoding(_encoding).Name())
{
    // A buffer passed in takes precedence; otherwise the headers, when given, supply one. With
    // neither, DataLineBuffer returns null.
    if (!dataLineBuffer && _headers)
        dataLineBuffer.emplace(headers);
    currentWriter.open(_path, OpenMode(_append));
    isOpen = currentWriter.is_open();
    if (!isOpen)
    {
        LogOpenFailure(_path);
        return;
    }
    if (_headers)
        WriteStringsLine(headers);
}

// Members are initialised in the order the class declares them, so dataLineBuffer reads _headers
// before headers moves it away. Changing that declaration order would hand the buffer an emptied
// list.
CSVWriter::CSVWriter(std::vector<std::string> _headers, std::vector<CSVSplitDataModel> _splitDataModels,
                     std::string _separator, bool _append, std::string_view _encoding)
    : separator(std::move(_separator)), dataLineBuffer(CSVDataLineBuffer(_headers)),
      splitDataModels(std::move(_splitDataModels)), headers(std::move(_headers)),
      encodingName(CSVTextEncoding(_encoding).Name())
{
    for (const CSVSplitDataModel& model : splitDataModels)
    {
        // Models that share a path share one stream. Each still writes its own line, so such a
        // file receives one line per model for every row.
        if (currentWriters.count(model.path) != 0)
            continue;
        auto writer = std::make_unique<std::ofstream>(model.path, OpenMode(_append));
        if (!writer->is_open())
        {
            LogOpenFailure(model.path);
            // One file that cannot be opened closes those opened before it, so a split writer
            // works with all its files or none.
            CloseWriter();
            return;
        }
        currentWriters[model.path] = std::move(writer);
    }
    // This must come before the header line, because WriteStringsLine refuses to write while
    // isOpen is false.
    isOpen = true;
    WriteStringsLine(headers);
}

CSVWriter::~CSVWriter()
{
    CloseWriter();
}

// With the separator ; the value a"b followed by an absent value becomes "a""b";"". The pointers
// only borrow the caller's values, which saves copying each row.
std::string CSVWriter::JoinQuoted(const std::vector<const std::optional<std::string>*>& _values) const
{
    std::string line;
    for (std::size_t i = 0; i < _values.size(); ++i)
    {
        if (i > 0)
            line += separator;
        line += '"';
        for (char character : _values[i]->value_or(std::string()))
        {
            if (character == '"')
                line += '"';
            line += character;
        }
        line += '"';
    }
    return Engine::Culture::Trim(line);
}

bool CSVWriter::WriteStringsLine(const std::vector<std::optional<std::string>>& _values)
{
    if (!isOpen)
        return false;
    if (splitDataModels.empty())
    {
        std::vector<const std::optional<std::string>*> row;
        for (const std::optional<std::string>& value : _values)
            row.push_back(&value);
        return WriteStringLine(JoinQuoted(row));
    }
    for (const CSVSplitDataModel& model : splitDataModels)
    {
        std::vector<const std::optional<std::string>*> row;
        // Values pair with headers by position, and those beyond the last header are left out.
        // Columns follow header order, not the model's: headers id, name, note with a model
        // listing note, id give id and then note.
        for (std::size_t i = 0; i < _values.size() && i < headers.size(); ++i)
        {
            const auto& included = model.columnsToInclude;
            if (std::find(included.begin(), included.end(), headers[i]) != included.end())
                row.push_back(&_values[i]);
        }
        // A failure ends the loop at once, so files earlier in the list may already hold this row
        // while later ones do not.
        if (!WriteStringLine(JoinQuoted(row), currentWriters[model.path].get()))
            return false;
    }
    return true;
}

bool CSVWriter::WriteStringsLine(const std::vector<std::string>& _values)
{
    return WriteStringsLine(std::vector<std::optional<std::string>>(_values.begin(), _values.end()));
}

bool CSVWriter::WriteStringLine(const std::string& _text, std::ofstream* _writer)
{
    std::ofstream* writer = _writer != nullptr ? _writer : &currentWriter;
    if (!isOpen || !writer->is_open())
        return false;
    *writer << EncoderFor(writer).Encode(_text + '\n');
    // Flushing each line brings a write error to light in the check below, at the row that caused
    // it, instead of at some later row or on closing.
    writer->flush();
    if (writer->good())
        return true;
    Engine::Log::Error("Cannot write to the file " +
                       (filePath.empty() ? std::string("of a split table") : filePath));
    CloseWriter();
    return false;
}

CSVTextEncoding& CSVWriter::EncoderFor(const std::ofstream* _writer)
{
    // The lookup creates an empty slot for a new stream, which is filled on its first write. The
    // stream's address can serve as the key because streams stay in place for the writer's whole
    // life.
    std::unique_ptr<CSVTextEncoding>& encoder = encoders[_writer];
    if (!encoder)
        encoder = std::make_unique<CSVTextEncoding>(encodingName);
    return *encoder;
}

bool CSVWriter::WriteLineBuffer(const CSVDataLineBuffer& _buffer)
{
    return WriteStringsLine(_buffer.GetCurrentLineBufferForWriting());
}

bool CSVWriter::WriteAndClearLineBuffer(CSVDataLineBuffer* _buffer)
{
    CSVDataLineBuffer* buffer = _buffer != nullptr ? _buffer : DataLineBuffer();
    if (buffer == nullptr)
        return false;
    const bool written = WriteLineBuffer(*buffer);
    // The buffer is cleared even when the write failed, so a caller that wants to retry must keep
    // its own copy of the row.
    buffer->ClearBuffer();
    return written;
}

// Repeated calls are harmless because streams already closed are passed over. The destructor
// relies on this after a failed write has closed everything.
void CSVWriter::CloseWriter()
{
    isOpen = false;
    if (currentWriter.is_open())
        currentWriter.close();
    for (auto& [path, writer] : currentWriters)
        if (writer->is_open())
            writer->close();
}

} // namespace Brindell::Productivity::CSV
