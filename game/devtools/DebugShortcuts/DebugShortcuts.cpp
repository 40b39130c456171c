// The menu's lifecycle: made once at creation (a second menu removes itself), authorisation
// withdrawn at every launch, and the stored preference only mirrors the active state.
#include "game/devtools/DebugShortcuts/DebugShortcuts.h"

#include "brindell/GameObjects/Runtime-Extensions/TransformExtensions.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"

#include <algorithm>

namespace Brindell::DebugTools
{

namespace
{
// Groups shortcuts by category, then by name: "Cheats" and "Gold" give "CheatsGold". Without a
// category the name is filed under "_", as in "_Gold".
std::string SortKey(const Shortcut& _shortcut)
{
    return _shortcut.category.value_or("_") + _shortcut.name;
}
} // namespace

DebugShortcuts::~DebugShortcuts()
{
    // A second menu can be destroyed while the first is still in use, so the shared pointer is
    // cleared only by the menu it points to.
    if (instance == this)
        instance = nullptr;
}

void DebugShortcuts::SetVisualActive(bool _visualActive)
{
    if (instance == nullptr)
        return;
    instance->isVisualActive = _visualActive;
    instance->RefreshIndicator();
}

bool DebugShortcuts::IsDebugPlayerPrefActivated()
{
    return Engine::PlayerPrefs::GetInt(DEBUG_ACTIVATION_PREFNAME, 0) == 1;
}

void DebugShortcuts::InitDebug()
{
    if (instance == nullptr)
        Engine::Log::Error("Cannot Initialize Debug Shortcuts");
}

void DebugShortcuts::Awake()
{
    // The duplicate leaves before Initialize, which would otherwise take over instance and
    // overwrite the stored activation state.
    if (instance != nullptr && instance != this)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    Initialize();
}

void DebugShortcuts::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

// The order matters. instance is set first because SetVisualActive works through it, and the list
// is filled before panels are cut from it. The authorisation is withdrawn before ApplyState, so on
// a fresh menu a stored 1 still gives false and is rewritten as 0. An earlier ForceActivate has
// cleared the refresh flag, and the menu then stays active.
void DebugShortcuts::Initialize()
{
    instance = this;
    HideShortcuts();
    shortcuts.clear();
    FillShortcutList();
    GenerateShortcutLists();
    if (shouldRefreshDebugAuthorization)
        RefreshDebugAuthorization();
    SetVisualActive(true);
    ApplyState(IsDebugPlayerPrefActivated() && debugAuthorized);
}

void DebugShortcuts::GenerateShortcutLists()
{
    AbstractDebugShortcutList* model = shortcutListPrefab.Object();
    if (shortcutListsHolder == nullptr || model == nullptr)
        return;
    GameObjects::TransformExtensions::ExDestroyChildren(
        shortcutListsHolder->GetTransform(),
        [](Engine::GameObject& _child) { return _child.GetComponent<Engine::UI::Button>() == nullptr; });

    std::vector<Shortcut*> valid;
    const Platforms::PlatformGroup group = ShortcutPlatformGroup();
    for (Shortcut& shortcut : shortcuts)
        if (shortcut.IsValidForPlatformGroup(group))
            valid.push_back(&shortcut);

    std::size_t next = 0;
    std::size_t perPanel = 0;
    while (next < valid.size())
    {
        AbstractDebugShortcutList* panel =
            Engine::GameObject::Instantiate(*model, &shortcutListsHolder->GetTransform());
        if (panel == nullptr)
        {
            Engine::Log::Error("The developer menu's panel template made no panel");
            return;
        }
        panel->GetGameObject().SetActive(true);
        // The size is asked once, of the first panel, and reused. With 10 valid shortcuts and 4
        // per panel the loop makes panels of 4, 4 and 2. A negative answer is raised to 0 first,
        // because the cast would turn it into a huge count.
        if (perPanel == 0)
            perPanel = static_cast<std::size_t>(
                std::max(0, panel->GetShortcutCountPerInstance(static_cast<int>(valid.size()))));
        if (perPanel == 0)
        {
            // A template that takes no shortcut would make panels for ever.
            Engine::Log::Error("The developer menu's panel template takes no shortcut; no panel is made");
            Engine::Object::Destroy(&panel->GetGameObject());
            return;
        }
        const std::size_t count = std::min(perPanel, valid.size() - next);
        panel->InitShortcutList(
            *this, std::vector<Shortcut*>(valid.begin() + static_cast<std::ptrdiff_t>(next),
                                          valid.begin() + static_cast<std::ptrdiff_t>(next + count)));
        next += count;
    }
}

// This can only withdraw the authorisation; ForceActivate is the one place that grants it.
// isActive and the stored preference are left as they are.
void DebugShortcuts::RefreshDebugAuthorization()
{
    debugAuthorized = false;
    shouldRefreshDebugAuthorization = false;
}

void DebugShortcuts::ForceActivate()
{
    if (!DeveloperMode::IsOn())
    {
        Engine::Log::Warning("Debug shortcuts stay off: developer mode is off");
        return;
    }
    debugAuthorized = true;
    // Clearing the flag keeps a later Initialize or Update from withdrawing the authorisation just
    // granted.
    shouldRefreshDebugAuthorization = false;
    ApplyState(true);
}

void DebugShortcuts::ForceDeactivate()
{
    debugAuthorized = false;
    shouldRefreshDebugAuthorization = false;
    ApplyState(false);
}

// Makes no check of its own, so callers must settle the authorisation before they pass true.
void DebugShortcuts::ApplyState(bool _active)
{
    Engine::Log::Info(_active ? "Debug shortcut activated" : "Debug shortcut deactivated");
    isActive = _active;
    Engine::PlayerPrefs::SetInt(DEBUG_ACTIVATION_PREFNAME, _active ? 1 : 0);
    RefreshIndicator();
}

void DebugShortcuts::RefreshIndicator()
{
    if (activationIndicator != nullptr)
        activationIndicator->SetActive(isActive && isVisualActive);
}

void DebugShortcuts::HideShortcuts()
{
    if (shortcutListsHolder != nullptr)
        shortcutListsHolder->SetActive(false);
}

void DebugShortcuts::ShowShortcuts()
{
    if (shortcutListsHolder != nullptr)
        shortcutListsHolder->SetActive(true);
}

// The order of the keys counts: for Tab and F12, Tab must be held when F12 goes down. Other held
// keys are not looked at. An empty chord never completes, which also keeps back() off an empty
// vector.
bool DebugShortcuts::IsChordCompleted(const std::vector<Engine::Key>& _keys)
{
    if (_keys.empty())
        return false;
    for (std::size_t i = 0; i + 1 < _keys.size(); ++i)
        if (!Engine::Input::GetKey(_keys[i]))
            return false;
    return Engine::Input::GetKeyDown(_keys.back());
}

void DebugShortcuts::Update()
{
    // A pending withdrawal uses up the whole frame, so no chord is read before it is done.
    if (shouldRefreshDebugAuthorization)
    {
        RefreshDebugAuthorization();
        return;
    }
    if (!debugAuthorized)
        return;
    // Read before the isActive test, since the chord must also be able to switch the menu back on.
    if (IsChordCompleted(TOGGLE_CHORD))
        ApplyState(!isActive);
    if (!isActive)
        return;
    const Platforms::PlatformGroup group = ShortcutPlatformGroup();
    for (Shortcut& shortcut : shortcuts)
    {
        if (shortcut.IsValidForPlatformGroup(group) && IsChordCompleted(shortcut.keyCodes))
        {
            shortcut.TryCallAction(glm::vec2(0.0f));
            Engine::Log::Info("[Cheat Mode] " + shortcut.name);
        }
    }
    if (Engine::Input::GetKeyDown(Engine::Key::F1) && shortcutListsHolder != nullptr)
    {
        if (shortcutListsHolder->IsActiveSelf())
            HideShortcuts();
        else
            ShowShortcuts();
    }
}

// The sort is stable, so shortcuts with equal keys keep the order they were filled in. Sorting
// moves the elements, and GenerateShortcutLists hands out pointers to them, so sort before the
// panels are generated.
void DebugShortcuts::SortShortuctList()
{
    const std::string& culture = Engine::Culture::Current();
    std::stable_sort(shortcuts.begin(), shortcuts.end(),
                     [&](const Shortcut& _left, const Shortcut& _right)
                     { return Engine::Culture::Compare(SortKey(_left), SortKey(_right), culture) < 0; });
}

} // namespace Brindell::DebugTools
