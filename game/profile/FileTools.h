// Reading and writing one saved record (T, with its StateCodec<T>) from streams, texts and files.
// Nothing throws: a failure answers false and logs three lines, the failed action, "Cause:" and why.
// Files are replaced atomically, so a write that fails leaves the previous file whole.
#pragma once

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace Brindell::Zintar2::SaveSystem
{

// Specialised by each saved record: static std::string Encode(const T&) and
// static std::unique_ptr<T> Decode(std::string_view, std::string& error).
template <class T> struct StateCodec;

template <class T> class FileTools
{
  public:
    FileTools() = delete;

    static constexpr std::string_view LOAD_FAILED = "Zintar 2 => Cannot load data.";
    static constexpr std::string_view SAVE_FAILED = "Zintar 2 => Cannot save data.";
    static constexpr std::string_view DELETE_FAILED = "Zintar 2 => Cannot delete file.";

    static bool TryLoadFromStream(std::istream& _stream, std::unique_ptr<T>& _record)
    {
        const std::string bytes{std::istreambuf_iterator<char>(_stream), std::istreambuf_iterator<char>()};
        if (_stream.bad())
            return Fail(LOAD_FAILED, "the data could not be read", _record);
        return TryLoadFromBytes(bytes, _record);
    }

    static bool TryLoadFromBytes(std::string_view _bytes, std::unique_ptr<T>& _record)
    {
        std::string error;
        _record = StateCodec<T>::Decode(_bytes, error);
        if (_record == nullptr)
            return Fail(LOAD_FAILED, error, _record);
        return true;
    }

    static bool TryLoadFromString(const std::string& _text, std::unique_ptr<T>& _record)
    {
        return TryLoadFromBytes(_text, _record);
    }

    // A missing file answers false without a log entry.
    static bool TryLoadFromFile(const std::filesystem::path& _file, std::unique_ptr<T>& _record)
    {
        _record.reset();
        std::error_code error;
        if (!std::filesystem::exists(_file, error))
            return false;
        const std::optional<std::string> bytes = Engine::AtomicFile::Read(_file);
        if (!bytes)
            return Fail(LOAD_FAILED, "the file " + _file.string() + " cannot be read", _record);
        return TryLoadFromBytes(*bytes, _record);
    }

    static bool TrySaveToStream(std::ostream& _stream, const T& _record)
    {
        const std::string bytes = StateCodec<T>::Encode(_record);
        _stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!_stream)
            return FailSave("the data could not be written");
        return true;
    }

    // Replaces the whole file, or leaves it as it was.
    static bool TrySaveToFile(const std::filesystem::path& _file, const T& _record)
    {
        if (!Engine::AtomicFile::Write(_file, StateCodec<T>::Encode(_record)))
            return FailSave("the file " + _file.string() + " could not be written");
        return true;
    }

    // True also when there was no file.
    static bool TryDeleteFile(const std::filesystem::path& _file)
    {
        std::error_code error;
        std::filesystem::remove(_file, error);
        if (error)
        {
            LogFailure(DELETE_FAILED, error.message());
            return false;
        }
        return true;
    }

    static void LogFailure(std::string_view _action, std::string_view _cause)
    {
        Engine::Log::Error(std::string(_action) + "\nCause:\n" + std::string(_cause));
    }

  private:
    static bool Fail(std::string_view _action, std::string_view _cause, std::unique_ptr<T>& _record)
    {
        _record.reset();
        LogFailure(_action, _cause);
        return false;
    }
    static bool FailSave(std::string_view _cause)
    {
        LogFailure(SAVE_FAILED, _cause);
        return false;
    }
};

} // namespace Brindell::Zintar2::SaveSystem
