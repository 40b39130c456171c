// A key-value store of ints, floats and strings kept in one JSON file, read on first use and
// written atomically by Save, on a writer thread of its own. A key holds one kind at a time: setting another
// kind replaces it, and reading it as another kind gives the default. An unreadable or garbled file is kept
// beside the new one as "<file>.corrupt" (or a unique variant) and never overwritten; what could be read of
// it is kept.
#pragma once

#include "engine/files/BackgroundWriter.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine
{

class PreferenceStore
{
  public:
    // The versions of the file, oldest first; a new one is appended, none is ever removed.
    static constexpr int FORMAT_FIRST = 1;
    static constexpr int FORMAT_CURRENT = FORMAT_FIRST;

    explicit PreferenceStore(std::filesystem::path _file);

    void SetInt(std::string_view _key, int _value);
    int GetInt(std::string_view _key, int _defaultValue = 0);
    void SetFloat(std::string_view _key, float _value);
    float GetFloat(std::string_view _key, float _defaultValue = 0.0f);
    void SetString(std::string_view _key, std::string_view _value);
    std::string GetString(std::string_view _key, std::string_view _defaultValue = "");
    bool HasKey(std::string_view _key);
    void DeleteKey(std::string_view _key);
    void DeleteAll();

    // Writes the file when something changed since the last save, or when the last write failed, and
    // waits for it; false (logged) when the write failed.
    bool Save();
    // The same write on the store's writer thread, for saves made while frames run: a file sync can
    // take the disk's whole latency. Save, and the store's end, wait for it. False (logged) when the
    // write could not even start (a broken file that cannot be moved aside).
    bool SaveInBackground();

    const std::filesystem::path& File() const { return m_file; }

  private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    // Reads the file's values; false when anything in it was unreadable.
    bool ReadValues(const std::string& _bytes);
    std::string Serialize() const;
    bool MoveBrokenFileAside();
    void Set(std::string_view _key, Value _value);
    template <class T> T Get(std::string_view _key, T _defaultValue);

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_loaded = false;
    bool m_dirty = false;
    bool m_brokenFileInPlace = false;
    std::set<std::string, std::less<>> m_wrongKindReported;
    // Last, so that it is the first to end: its end finishes the writes that wait.
    BackgroundWriter m_writer;
};

} // namespace Engine
