// Typed stored preferences: bools and enumeration values as integers, records as JSON text. A record
// is any type with a Transfer function (the same one content records use); reading tolerates
// missing members, which keep the default's values.
#pragma once

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"
#include "brindell/Productivity/Runtime/TypeNames.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brindell::Productivity
{

struct PlayerPrefsExtensions
{
    static void SetBool(std::string_view _key, bool _value)
    {
        Engine::PlayerPrefs::SetInt(_key, _value ? 1 : 0);
    }
    static bool GetBool(std::string_view _key, bool _defaultValue = false)
    {
        return Engine::PlayerPrefs::GetInt(_key, _defaultValue ? 1 : 0) != 0;
    }

    template <class T> static void SetEnum(std::string_view _key, T _value)
    {
        Engine::PlayerPrefs::SetInt(_key, static_cast<int>(_value));
    }
    // The default for an absent key, or for a number that no member declares: the enumeration lists its
    // members in a name table, since a stored number may come from an older or a hand-edited file.
    template <class T> static T GetEnum(std::string_view _key, T _defaultValue)
    {
        static_assert(HasEnumNames<T>, "an enumeration read from the preferences declares its members with "
                                       "ZT_ENUM_NAMES");
        if (!Engine::PlayerPrefs::HasKey(_key))
            return _defaultValue;
        const T value = static_cast<T>(Engine::PlayerPrefs::GetInt(_key, static_cast<int>(_defaultValue)));
        return IsDefinedEnumValue(value) ? value : _defaultValue;
    }

    template <class T> static void SetJson(std::string_view _key, const T& _value)
    {
        if (!IsSerializable<T>("SetJson"))
            return;
        if constexpr (Engine::TransferableRecord<T>)
            Engine::PlayerPrefs::SetString(_key, ToJson(_value));
    }
    template <class T> static T GetJson(std::string_view _key, const T& _default)
    {
        if (!IsSerializable<T>("GetJson"))
            return _default;
        if constexpr (Engine::TransferableRecord<T>)
        {
            const std::string text = Engine::PlayerPrefs::GetString(_key, "");
            if (text.empty())
                return _default;
            T value = _default;
            if (FromJson(text, value))
                return value;
            const std::string key(_key);
            const Engine::FormatArg args[] = {"PlayerPrefsExtensions", "GetJson", key, text};
            Engine::Log::Error(Engine::CompositeFormat(
                "{0}.{1}: Unable to unserialize JSON data for key '{2}':\n{3}", args));
        }
        return _default;
    }

    // The JSON text of a record, and reading one over an existing value (false when unreadable).
    template <class T> static std::string ToJson(const T& _value)
    {
        nlohmann::json object = nlohmann::json::object();
        Engine::AssetRecordContext context;
        Engine::AssetFields writer(object, "", context);
        T copy = _value;
        copy.Transfer(writer);
        return Engine::JsonReader::Dump(object);
    }
    template <class T> static bool FromJson(std::string_view _text, T& _value)
    {
        std::string error;
        const std::optional<nlohmann::json> parsed =
            Engine::JsonReader::Parse(_text, "stored preferences", error);
        if (!parsed)
            Engine::Log::Error(error);
        if (!parsed || !parsed->is_object())
            return false;
        Engine::AssetRecordContext context;
        context.file = "stored preferences";
        T read = _value;
        Engine::AssetFields reader(*parsed, "", context);
        // A hand-written reader may use the JSON library directly, which throws on a wrong type.
        try
        {
            read.Transfer(reader);
        }
        catch (const std::exception& _exception)
        {
            Engine::Log::Error(std::string("stored preferences: ") + _exception.what());
            return false;
        }
        if (context.errorCount > 0)
            return false;
        _value = std::move(read);
        return true;
    }

  private:
    template <class T> static bool IsSerializable(const char* _operation)
    {
        return DebugTools::Assert::IsTrue(Engine::TransferableRecord<T>,
                                          "{0}.{1}: Type {2} must be serializable", "PlayerPrefsExtensions",
                                          _operation, FullTypeName<T>());
    }
};

} // namespace Brindell::Productivity
