// The preferences file: loading with salvage of broken files, and its JSON form.
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace Engine
{
namespace
{
// Written to each file and required on load: changing this text would make existing files count as
// garbled.
constexpr const char* FORMAT_NAME = "zintar2 preferences";

// JSON has no infinities or NaN, so those floats are stored as texts.
nlohmann::json FloatToJson(float _value)
{
    if (std::isnan(_value))
        return "nan";
    if (std::isinf(_value))
        return _value > 0 ? "inf" : "-inf";
    return _value;
}

bool FloatFromJson(const nlohmann::json& _node, float& _value)
{
    if (_node.is_number())
    {
        // A double beyond the float range has no float value; converting it would be undefined.
        const double number = _node.get<double>();
        // Written as a negated <= so that NaN is refused too. 1e39, for example, is a valid double
        // but is turned down here.
        if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
            return false;
        _value = static_cast<float>(number);
        return true;
    }
    if (!_node.is_string())
        return false;
    const std::string text = _node.get<std::string>();
    if (text == "nan")
        _value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "inf")
        _value = std::numeric_limits<float>::infinity();
    else if (text == "-inf")
        _value = -std::numeric_limits<float>::infinity();
    else
        return false;
    return true;
}
} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path _file) : m_file(std::move(_file)) {}

void PreferenceStore::EnsureLoaded()
{
    if (m_loaded)
        return;
    // Set before reading, so a file that fails to load is not read and reported again on each
    // access.
    m_loaded = true;
    std::error_code error;
    // A missing file is the normal first start. If the check itself fails, the file may well
    // exist, so reading it is still tried.
    if (!std::filesystem::exists(m_file, error) && !error)
        return;
    const std::optional<std::string> bytes = AtomicFile::Read(m_file);
    if (bytes && ReadValues(*bytes))
        return;
    Log::Error("preferences: " + m_file.string() + " is unreadable or garbled; " +
               (m_values.empty() ? "starting from the defaults" : "keeping what could be read"));
    // Set before the move is tried: if the move fails, the flag stays and SaveInBackground tries
    // again before it writes.
    m_brokenFileInPlace = true;
    MoveBrokenFileAside();
    // What was salvaged reaches a sound file with the next save.
    m_dirty = true;
}

bool PreferenceStore::MoveBrokenFileAside()
{
    if (!m_brokenFileInPlace)
        return true;
    const auto aside = AtomicFile::MoveAside(m_file, ".corrupt");
    if (!aside)
        return false;
    Log::Warning("preferences: the broken file is kept as " + aside->string());
    m_brokenFileInPlace = false;
    return true;
}

// Works in two stages. A wrong format name, version or outer shape rejects the whole file and
// leaves m_values untouched. After that each entry is judged alone: good ones go into m_values,
// bad ones are dropped, and the result is false although the good ones stay.
bool PreferenceStore::ReadValues(const std::string& _bytes)
{
    std::string error;
    const std::optional<nlohmann::json> parsed = JsonReader::Parse(_bytes, m_file.string(), error);
    if (!parsed)
    {
        Log::Error("preferences: " + error);
        return false;
    }
    const nlohmann::json& document = *parsed;
    if (!document.is_object())
        return false;
    const auto format = document.find("format");
    const auto version = document.find("version");
    const auto values = document.find("values");
    // The order matters: each search result is compared with end() before it is dereferenced.
    if (format == document.end() || *format != FORMAT_NAME || version == document.end() ||
        !version->is_number_integer() || values == document.end() || !values->is_object())
        return false;
    // A version outside the known range is handled like a broken file, so EnsureLoaded moves it
    // aside instead of letting a save replace it.
    if (version->get<std::int64_t>() < FORMAT_FIRST || version->get<std::int64_t>() > FORMAT_CURRENT)
    {
        Log::Error("preferences: " + m_file.string() + " has the format version " + version->dump() +
                   ", which this build cannot read");
        return false;
    }

    bool whole = true;
    for (const auto& [key, entry] : values->items())
    {
        bool read = false;
        // An entry is an object with exactly one member, whose name tells the kind, such as
        // {"int": 5}. That keeps the integer 1 and the float 1.0 apart, which a bare JSON number
        // might not.
        if (entry.is_object() && entry.size() == 1)
        {
            const auto only = entry.begin();
            const std::string& kind = only.key();
            const nlohmann::json& value = only.value();
            float number = 0.0f;
            // The range check stops a silent wrap: with a 32-bit int, 3000000000 is dropped and
            // not turned into a negative number.
            if (kind == "int" && value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()))
            {
                m_values.insert_or_assign(key, Value(static_cast<int>(value.get<std::int64_t>())));
                read = true;
            }
            else if (kind == "float" && FloatFromJson(value, number))
            {
                m_values.insert_or_assign(key, Value(number));
                read = true;
            }
            else if (kind == "string" && value.is_string())
            {
                m_values.insert_or_assign(key, Value(value.get<std::string>()));
                read = true;
            }
        }
        if (!read)
        {
            Log::Warning("preferences: the value of '" + key + "' is unreadable; dropped");
            whole = false;
        }
    }
    return whole;
}

// Builds the form that ReadValues accepts, so the two must change together. A float 0.5 under
// "volume" becomes "volume": {"float": 0.5}, and an infinite one {"float": "inf"}.
std::string PreferenceStore::Serialize() const
{
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : m_values)
    {
        if (const int* integer = std::get_if<int>(&value))
            values[key] = {{"int", *integer}};
        else if (const float* number = std::get_if<float>(&value))
            values[key] = {{"float", FloatToJson(*number)}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    const nlohmann::json document = {
        {"format", FORMAT_NAME}, {"version", FORMAT_CURRENT}, {"values", values}};
    // Texts that are not UTF-8 get replacement characters instead of making the whole save fail.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Save()
{
    // Waits only if SaveInBackground did not fail; otherwise there is no new write whose outcome
    // could count.
    return SaveInBackground() && m_writer.Wait();
}

bool PreferenceStore::SaveInBackground()
{
    // Has to come before the test of m_dirty, because loading a broken file sets it and so makes
    // the salvaged values due for writing.
    EnsureLoaded();
    // A write that failed left the file older than the values, so they are written again.
    if (!m_dirty && m_writer.LastOutcome().value_or(true))
        return true;
    // The broken file is evidence (and maybe the player's settings): it is never written over.
    if (!MoveBrokenFileAside())
    {
        Log::Error("preferences: not saved, the broken " + m_file.string() + " could not be moved aside");
        return false;
    }
    // The task owns its copy of the path and the finished text, so the writer thread never touches
    // m_values and later changes cannot leak into this write.
    m_writer.Submit([file = m_file, bytes = Serialize()] { return AtomicFile::Write(file, bytes); });
    // Cleared when the write is handed over, not when it succeeds; a failure shows up through
    // LastOutcome at the next call.
    m_dirty = false;
    return true;
}

void PreferenceStore::Set(std::string_view _key, Value _value)
{
    EnsureLoaded();
    const auto found = m_values.find(_key);
    // Storing an equal value causes no write. The variant compares kinds first, so replacing the
    // integer 1 by the float 1.0 is a change. NaN equals nothing, so storing it marks the store as
    // changed each time.
    if (found != m_values.end() && found->second == _value)
        return;
    m_values.insert_or_assign(std::string(_key), std::move(_value));
    m_dirty = true;
}

// T must be one of the three types in Value. Reading may trigger the first load, which is why the
// getters are not const.
template <class T> T PreferenceStore::Get(std::string_view _key, T _defaultValue)
{
    EnsureLoaded();
    const auto found = m_values.find(_key);
    if (found == m_values.end())
        return _defaultValue;
    const T* value = std::get_if<T>(&found->second);
    if (value != nullptr)
        return *value;
    // A value of another kind (a hand-edited or older file): the default, said once a key.
    if (m_wrongKindReported.insert(std::string(_key)).second)
    {
        // Indexed by the variant's index() below, so the order must match the alternatives of
        // Value: int, float, string.
        static constexpr const char* KIND_NAMES[] = {"an integer", "a number", "a text"};
        const char* wanted = std::is_same_v<T, int>     ? KIND_NAMES[0]
                             : std::is_same_v<T, float> ? KIND_NAMES[1]
                                                        : KIND_NAMES[2];
        Log::Warning("PreferenceStore: the preference \"" + std::string(_key) + "\" holds " +
                     KIND_NAMES[found->second.index()] + ", not " + wanted + "; its default is used");
    }
    return _defaultValue;
}

void PreferenceStore::SetInt(std::string_view _key, int _value)
{
    Set(_key, Value(_value));
}
int PreferenceStore::GetInt(std::string_view _key, int _defaultValue)
{
    return Get<int>(_key, _defaultValue);
}
void PreferenceStore::SetFloat(std::string_view _key, float _value)
{
    Set(_key, Value(_value));
}
float PreferenceStore::GetFloat(std::string_view _key, float _defaultValue)
{
    return Get<float>(_key, _defaultValue);
}
void PreferenceStore::SetString(std::string_view _key, std::string_view _value)
{
    Set(_key, Value(std::string(_value)));
}
std::string PreferenceStore::GetString(std::string_view _key, std::string_view _defaultValue)
{
    // The default becomes a std::string so that T is the type held in Value, and the caller gets a
    // copy that does not depend on the store.
    return Get<std::string>(_key, std::string(_defaultValue));
}

// True for a value of whatever kind, so a getter of another kind can still return its default for
// this key.
bool PreferenceStore::HasKey(std::string_view _key)
{
    EnsureLoaded();
    return m_values.contains(_key);
}

// Deleting an absent key is no change and causes no write.
void PreferenceStore::DeleteKey(std::string_view _key)
{
    EnsureLoaded();
    const auto found = m_values.find(_key);
    if (found == m_values.end())
        return;
    m_values.erase(found);
    m_dirty = true;
}

// The next save writes a file with an empty "values" object; the file itself is not deleted. An
// already empty store is left unchanged.
void PreferenceStore::DeleteAll()
{
    EnsureLoaded();
    if (m_values.empty())
        return;
    m_values.clear();
    m_dirty = true;
}

} // namespace Engine
