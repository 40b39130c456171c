// The menu's sheet: shown over the blurred game and registered with the blur and back-button stacks only
// while open; the keys that open it, move between its buttons and close it; its three text lines.
#include "game/devtools/Menu/ZT2DebugShortcuts.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/app/KawaseBlurManager.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/devtools/Overlays/FPSAndRAMCounterCanvas.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"

#include <algorithm>

namespace Brindell::Zintar2::DevTools
{

// Also false before the menu's Start and after its OnDestroy, as liveMenu is set only between
// them.
bool ZT2DebugShortcuts::IsSheetShown()
{
    return liveMenu != nullptr && liveMenu->shown;
}

// The key's presence alone decides; its stored value is never read.
bool ZT2DebugShortcuts::AreAdsForced()
{
    return Engine::PlayerPrefs::HasKey(FORCED_ADS_PREFNAME);
}

Platforms::PlatformGroup ZT2DebugShortcuts::ShortcutPlatformGroup() const
{
    const Platforms::PlatformGroup group = DebugTools::CurrentPlatformGroup();
    return group == Platforms::PlatformGroup::Standalone ? Platforms::PlatformGroup::Other : group;
}

// The buttons are collected before HideShortcuts runs, because that method goes through them to
// drop the focus. The call puts the view into its closed state, whatever state it was built in.
// The advertising text stays hidden until an identifier arrives.
void ZT2DebugShortcuts::Start()
{
    liveMenu = this;
    shortcutButtons = CollectedButtons();
    HideShortcuts();
    if (advertisingIdText != nullptr)
        advertisingIdText->Element().SetActive(false);
    RefreshTexts();
}

// Withdraws the menu from everything that holds a pointer to it before the base class finishes the
// teardown. A diamondsSubscription of 0 means that nothing was subscribed.
void ZT2DebugShortcuts::OnDestroy()
{
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (moneyManager != nullptr && diamondsSubscription != 0)
        moneyManager->OnDiamondsEnded.Unsubscribe(diamondsSubscription);
    // Cleared only when it still points here, so destroying an older menu does not lose a newer
    // one.
    if (liveMenu == this)
        liveMenu = nullptr;
    // The interface may already be gone when the scenes are torn down after it.
    if (canvas != nullptr && Engine::UI::UISystem::Current() != nullptr)
        Engine::UI::UISystem::Current()->RemoveCanvas(*canvas);
    canvas = nullptr;
    DebugShortcuts::OnDestroy();
}

void ZT2DebugShortcuts::Update()
{
    // The engine's own step (its withdrawal, chord, keyboard match and F1) is replaced by the keys below:
    // nothing of the menu answers outside developer mode.
    if (!DebugTools::DeveloperMode::IsOn())
        return;
    PollKeys();
    RefreshTexts();
    if (shown)
        ArrangeButtons();
}

// Handles at most one action per frame: the chord first, then F1, then focus movement, which needs
// an open sheet with at least one button.
void ZT2DebugShortcuts::PollKeys()
{
    // The engine's chord switches the menu, and with it the sheet, on and off.
    if (IsChordCompleted(TOGGLE_CHORD))
    {
        if (IsActive())
            ForceDeactivate();
        else
            ForceActivate();
        // The state is read again after the switch, so the sheet follows what the menu actually
        // became and not what was asked for.
        if (IsActive())
            ShowShortcuts();
        else
            HideShortcuts();
        return;
    }
    // Closing with F1 hides the sheet but leaves the menu active, unlike the chord. Opening
    // activates an inactive menu first.
    if (Engine::Input::GetKeyDown(Engine::Key::F1))
    {
        if (shown)
            HideShortcuts();
        else
        {
            if (!IsActive())
                ForceActivate();
            ShowShortcuts();
        }
        return;
    }
    if (!shown || shortcutButtons.empty())
        return;
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    if (interfaceSystem == nullptr)
        return;
    Engine::UI::EventSystem& events = interfaceSystem->Events();
    // Compares element addresses; the end iterator means that the focus is on nothing or on
    // something outside the menu.
    const auto found = std::find_if(shortcutButtons.begin(), shortcutButtons.end(),
                                    [&](const Engine::UI::Button* _button)
                                    { return &_button->Element() == events.currentSelectedGameObject(); });
    if (Engine::Input::GetKeyDown(Engine::Key::Return))
    {
        // A focused button takes Return through the input module itself.
        if (found == shortcutButtons.end())
            events.SetSelectedGameObject(&shortcutButtons.front()->Element());
        return;
    }
    const int count = static_cast<int>(shortcutButtons.size());
    // At least 1, or Up and Down would give a step of 0 and be ignored.
    const int columns = std::max(buttonColumns, 1);
    // Left and Right move by one button, Up and Down by a whole row. When several keys go down in
    // the same frame, the first match in this chain wins.
    int step = 0;
    if (Engine::Input::GetKeyDown(Engine::Key::Right) || Engine::Input::GetKeyDown(Engine::Key::Tab))
        step = 1;
    else if (Engine::Input::GetKeyDown(Engine::Key::Left))
        step = -1;
    else if (Engine::Input::GetKeyDown(Engine::Key::Down))
        step = columns;
    else if (Engine::Input::GetKeyDown(Engine::Key::Up))
        step = -columns;
    if (step == 0)
        return;
    // Without a focused button, a forward key starts at the first button and a backward key at the
    // last.
    int index = found == shortcutButtons.end() ? 0 : static_cast<int>(found - shortcutButtons.begin()) + step;
    if (found == shortcutButtons.end() && step < 0)
        index = count - 1;
    // The ends do not wrap. With 10 buttons in 3 columns, Down from index 8 gives 11 and lands on
    // 9, and Up from 1 gives -2 and lands on 0. The earlier test for an empty list keeps the upper
    // limit from falling below 0.
    index = std::clamp(index, 0, count - 1);
    events.SetSelectedGameObject(&shortcutButtons[static_cast<std::size_t>(index)]->Element());
}

void ZT2DebugShortcuts::ShowShortcuts()
{
    // Only an authorised menu opens, and authorisation needs developer mode.
    if (!IsDebugAuthorized())
        return;
    // Set before the refreshes below, which read it: the show button hides while the sheet is
    // open, and the group text is filled only then.
    shown = true;
    App::KawaseBlurManager::RegisterConsumer(this);
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    if (mainContainer != nullptr)
    {
        mainContainer->Element().SetActive(true);
        mainContainer->blocksRaycasts = true;
        mainContainer->interactable = true;
        mainContainer->alpha = 1.0f;
    }
    RefreshShowButton();
    if (!advertisingIdRequested)
    {
        // Set before the request, so reopening the sheet never asks twice, even while an answer is
        // pending or after an error.
        advertisingIdRequested = true;
        Engine::Services::AdvertisingService::Current().RequestAdvertisingIdentifier(
            [this](const std::string& _identifier, const std::string& _error)
            {
                if (!_error.empty() || advertisingIdText == nullptr || liveMenu != this)
                    return;
                // Shown on the developer's own screen only, never logged.
                advertisingIdText->SetText("ADID/IDFA: " +
                                           (_identifier.empty() ? std::string("none") : _identifier));
                advertisingIdText->Element().SetActive(true);
            });
    }
    RefreshTexts();
    ArrangeButtons();
    // Focus starts on the first button, so the arrow keys and Return work at once.
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
        interfaceSystem != nullptr && !shortcutButtons.empty())
        interfaceSystem->Events().SetSelectedGameObject(&shortcutButtons.front()->Element());
}

// Can run when the sheet is already closed, as Start does before anything was registered. It
// undoes what ShowShortcuts set up: both registrations, the container's state and the focus.
void ZT2DebugShortcuts::HideShortcuts()
{
    shown = false;
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (mainContainer != nullptr)
    {
        mainContainer->blocksRaycasts = false;
        mainContainer->interactable = false;
        mainContainer->alpha = 0.0f;
        // Nothing of a hidden sheet is drawn.
        mainContainer->Element().SetActive(false);
    }
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
    {
        // The focus is dropped only when one of the menu's buttons has it; a selection elsewhere
        // in the interface is left alone.
        const Engine::UI::UIElement* selected = interfaceSystem->Events().currentSelectedGameObject();
        for (const Engine::UI::Button* button : shortcutButtons)
            if (&button->Element() == selected)
                interfaceSystem->Events().SetSelectedGameObject(nullptr);
    }
    RefreshShowButton();
}

// The show button appears only while the sheet is closed and the menu is both active and visually
// active, so it never lies over the open sheet.
void ZT2DebugShortcuts::RefreshShowButton()
{
    if (showShortcutsButton != nullptr)
        showShortcutsButton->SetActive(!shown && IsActive() && IsVisualActive());
}

// The colour layer makes up for a missing blur: with the default values its alpha is 0.5 over the
// blur and 0.85 without it. The blur element is switched only when its state differs.
void ZT2DebugShortcuts::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr && blurBackground->ActiveSelf() != _visible)
        blurBackground->SetActive(_visible);
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

// The menu is registered for this button only while its sheet is open, so it reports the press as
// handled without testing shown.
bool ZT2DebugShortcuts::HandleAndroidBackButtonPressed()
{
    HideShortcuts();
    return true;
}

// Runs on every update in developer mode, so a change to the forced-ads preference shows without
// any notification. The configuration is read only while the sheet is open, and when there is none
// the previous group text stays.
void ZT2DebugShortcuts::RefreshTexts()
{
    if (forcedAdsText != nullptr)
        forcedAdsText->SetText(std::string("Forced Ads: ") + (AreAdsForced() ? "True" : "False"));
    if (firebaseGroupText != nullptr && shown)
        if (const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration())
            firebaseGroupText->SetText("Firebase Group: " + settings->GetCurrentTestVariantID(true));
    RefreshShowButton();
}

// Looks through the scene only until a manager is found and then reuses the pointer. A search that
// finds nothing is repeated on the next call; the other Find methods work the same way.
Game::GameManager* ZT2DebugShortcuts::FindGameManager()
{
    if (gameManager == nullptr)
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            gameManager = scenes->FindObjectOfType<Game::GameManager>();
    return gameManager;
}

// Picks the manager by its section, since several may exist. The loop does not stop at a match, so
// the last one found is kept.
FrontEnd::LevelsManager* ZT2DebugShortcuts::FindLevelsManager()
{
    if (levelsManager == nullptr)
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            for (FrontEnd::LevelsManager* candidate :
                 scenes->FindObjectsOfType<FrontEnd::LevelsManager>(true))
                if (candidate->GetSection() == FrontEnd::Section::levels)
                    levelsManager = candidate;
    return levelsManager;
}

// The pointer kept here is also the one that OnDestroy uses to end the diamonds subscription.
FrontEnd::MoneyManager* ZT2DebugShortcuts::FindMoneyManager()
{
    if (moneyManager == nullptr)
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            moneyManager = scenes->FindObjectOfType<FrontEnd::MoneyManager>(true);
    return moneyManager;
}

FPSAndRAMCounterCanvas* ZT2DebugShortcuts::FindFpsAndRamCounter()
{
    if (fpsAndRamCounter == nullptr)
        if (Engine::SceneManager* scenes = Engine::SceneManager::Current())
            fpsAndRamCounter = scenes->FindObjectOfType<FPSAndRAMCounterCanvas>(true);
    return fpsAndRamCounter;
}

} // namespace Brindell::Zintar2::DevTools
