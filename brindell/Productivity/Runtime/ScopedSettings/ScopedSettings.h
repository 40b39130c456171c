// Self-loading settings with one shared instance per type, kept per user (JSON in the stored
// preferences under "ScopedSettings/<path>/<Type>") or shipped with the game (the resource
// "GameProjectSettings", read-only). A settings class derives from ScopedSettings<Itself>, gives
// SettingsPath, Scope, Reset and a Transfer of its fields.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"
#include "brindell/Productivity/Runtime/TypeNames.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <memory>
#include <string>
#include <vector>

namespace Brindell::Productivity
{

class ScopedSettingsBase : public Engine::Asset
{
  public:
    enum class SettingsScope
    {
        User = 0,
        EditorProject = 1,
        GameProject = 2,
    };
};

// Authored storage of project settings; the running game makes and reads none.
class ScopedSettingsStorageAsset : public Engine::Asset
{
};

template <class T> class ScopedSettings : public ScopedSettingsBase
{
  public:
    static constexpr std::string_view PROJECT_SETTINGS_BASE_PATH = "Assets/Resources/";
    static constexpr std::string_view EDITOR_PROJECT_SETTINGS_PATH = "Editor";
    static constexpr std::string_view GAME_PROJECT_SETTINGS_PATH = "";
    static constexpr std::string_view EDITOR_PROJECT_SETTINGS_NAME = "EditorProjectSettings";
    static constexpr std::string_view GAME_PROJECT_SETTINGS_NAME = "GameProjectSettings";

    virtual std::string SettingsPath() const = 0;
    virtual SettingsScope Scope() const = 0;
    virtual std::vector<std::string> Keywords() const { return {}; }

    std::string Name() const { return SettingsPath() + "/" + ShortTypeName<T>(); }
    std::string PrefFullPath() const { return "ScopedSettings/" + Name(); }

    // The shared instance, made with its defaults and loaded from its storage on first use.
    static T& Values()
    {
        if (values == nullptr)
        {
            ownedValues = std::make_unique<T>();
            values = ownedValues.get();
            static_cast<ScopedSettings*>(values)->Reset();
            values->LoadFromStorage();
        }
        return *values;
    }

    void LoadFromStorage()
    {
        if (Scope() == SettingsScope::EditorProject || Scope() == SettingsScope::GameProject)
        {
            LoadFromProjectStorage();
            return;
        }
        const std::string text = Engine::PlayerPrefs::GetString(PrefFullPath(), "");
        if (text.empty())
            return;
        if (!PlayerPrefsExtensions::FromJson(text, Values()))
            Engine::Log::Error("ScopedSettings.LoadFromStorage: the stored settings \"" + PrefFullPath() +
                               "\" cannot be read; the defaults stay");
    }

    void SaveToStorage()
    {
        if (Scope() != SettingsScope::User)
        {
            Engine::Log::Error("Trying to write Editor or Game Project settings out of editor mode");
            return;
        }
        Engine::PlayerPrefs::SetString(PrefFullPath(), PlayerPrefsExtensions::ToJson(Values()));
    }

    // Drops the shared instance, so that the next use loads it again.
    static void ForgetValues()
    {
        values = nullptr;
        ownedValues.reset();
    }

  protected:
    virtual void Reset() {}

  private:
    void LoadFromProjectStorage()
    {
        if (Scope() == SettingsScope::EditorProject)
        {
            Engine::Log::Error("Trying to read EditorProject settings out of editor mode");
            return;
        }
        const std::string path =
            std::string(GAME_PROJECT_SETTINGS_PATH) + std::string(GAME_PROJECT_SETTINGS_NAME);
        // The instance made with the defaults stays alive: this may be running on it.
        if (T* shipped = Engine::Resources::Load<T>(path))
            values = shipped;
    }

    static inline T* values = nullptr;
    static inline std::unique_ptr<T> ownedValues;
};

} // namespace Brindell::Productivity
