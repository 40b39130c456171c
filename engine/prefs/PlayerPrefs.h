// The game's stored preferences: one PreferenceStore kept in UserFolders::ConfigDirectory()/preferences.json.
// Changes stay in memory until Save (the game saves on pause and on quit).
#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

class PlayerPrefs
{
  public:
    static constexpr const char* FILE_NAME = "preferences.json";

    static void SetInt(std::string_view _key, int _value) { Store().SetInt(_key, _value); }
    static int GetInt(std::string_view _key, int _defaultValue = 0)
    {
        return Store().GetInt(_key, _defaultValue);
    }
    static void SetFloat(std::string_view _key, float _value) { Store().SetFloat(_key, _value); }
    static float GetFloat(std::string_view _key, float _defaultValue = 0.0f)
    {
        return Store().GetFloat(_key, _defaultValue);
    }
    static void SetString(std::string_view _key, std::string_view _value) { Store().SetString(_key, _value); }
    static std::string GetString(std::string_view _key, std::string_view _defaultValue = "")
    {
        return Store().GetString(_key, _defaultValue);
    }
    static bool HasKey(std::string_view _key) { return Store().HasKey(_key); }
    static void DeleteKey(std::string_view _key) { Store().DeleteKey(_key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Nothing to do (and the file is not even read) when no preference was touched yet.
    static bool Save();
    // For saves while frames run: the write goes to the store's writer thread (see PreferenceStore).
    static bool SaveInBackground();

    static std::filesystem::path FilePath();
    // Forgets unsaved changes and reads the file again on next use, from the folder current then.
    static void Reload();

    static PreferenceStore& Store();
};

} // namespace Engine
