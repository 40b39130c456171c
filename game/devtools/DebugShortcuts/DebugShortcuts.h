// The engine of hidden developer menus: a derived menu fills its shortcuts; this turns them into
// generated panels, fires them from the keyboard while active, and keeps the authorisation and
// active state (every launch starts unauthorised and inactive). A menu can be authorised only in
// developer mode.
#pragma once

#include "engine/scene/Component.h"
#include "game/devtools/DebugShortcuts/AbstractDebugShortcutList.h"
#include "game/devtools/DebugShortcuts/OverridableShortcutListProperty.h"
#include "game/devtools/DebugShortcuts/Shortcut.h"

#include <functional>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace Brindell::DebugTools
{

class DebugShortcuts : public Engine::Component, public IDebugShortcutsVisibilityHandler
{
  public:
    static constexpr const char* DEBUG_ACTIVATION_PREFNAME = "DEBUG_SHORTCUT_ACTIVATED";
    // Holding these keys and pressing the last one switches the shortcut mode on desktop builds.
    static inline const std::vector<Engine::Key> TOGGLE_CHORD = {Engine::Key::Tab, Engine::Key::F12};

    ~DebugShortcuts() override;

    static bool HasInstance() { return instance != nullptr; }
    static DebugShortcuts* Instance() { return instance; }
    static bool IsActive() { return instance != nullptr && instance->isActive; }
    static bool IsVisualActive() { return instance != nullptr && instance->isVisualActive; }
    static void SetVisualActive(bool _visualActive);
    static bool AreShortcutsEnabled() { return true; }
    static bool IsDebugPlayerPrefActivated();
    static void InitDebug();

    // Authorises and activates the menu; refused (logged) unless developer mode is on.
    void ForceActivate();
    void ForceDeactivate();
    void RefreshDebugAuthorization();
    void HideShortcuts() override;
    void ShowShortcuts() override;
    virtual void SortShortuctList();

    const std::vector<Shortcut>& Shortcuts() const { return shortcuts; }
    bool IsDebugAuthorized() const { return debugAuthorized; }

    // Scene set-up, all optional: the parent of the generated panels, the panel template (a model
    // panel, kept switched off outside the holder, that each panel is cloned from; it may differ per
    // platform) and the indicator shown while active.
    Engine::GameObject* shortcutListsHolder = nullptr;
    OverridableShortcutListProperty shortcutListPrefab;
    Engine::GameObject* activationIndicator = nullptr;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void FillShortcutList() = 0;
    // The platform group the shortcuts are offered for: the running platform's.
    virtual Platforms::PlatformGroup ShortcutPlatformGroup() const { return CurrentPlatformGroup(); }
    // Applies the authorised menu's state change, with its log line and stored mirror.
    void ApplyState(bool _active);
    static bool IsChordCompleted(const std::vector<Engine::Key>& _keys);

    std::vector<Shortcut> shortcuts;

  private:
    void Initialize();
    void GenerateShortcutLists();
    void RefreshIndicator();

    static inline DebugShortcuts* instance = nullptr;
    bool isActive = false;
    bool isVisualActive = false;
    bool debugAuthorized = false;
    bool shouldRefreshDebugAuthorization = true;
};

} // namespace Brindell::DebugTools
