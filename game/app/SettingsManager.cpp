// The settings screen: its switches, its opening and closing, the low-power notice and the credits.
#include "game/app/SettingsManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/UITranslate.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "game/app/AchievementsHelpers.h"
#include "game/app/AudioManager.h"
#include "game/app/GameInfo.h"
#include "game/app/KawaseBlurManager.h"
#include "game/app/PopupManager.h"
#include "game/app/privacy/PrivacyManager.h"
#include "game/devtools/DebugShortcuts/DebugShortcuts.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/frontend/MovableControl.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

namespace Brindell::Zintar2::App
{

using Platforms::FPSProfiler;
using Platforms::LowPowerModeSetting;
using Productivity::PlayerPrefsExtensions;

namespace
{
// A null control is skipped, so callers pass their pointers unchecked and a screen built without
// one of the controls still opens and closes.
void Slide(FrontEnd::MovableControl* _control, bool _in, bool _instant)
{
    if (_control == nullptr)
        return;
    if (_in)
        _control->Show(0.0f, _instant);
    else
        _control->Hide(0.0f, _instant);
}
} // namespace

// ---- The switches. ----

bool SettingsManager::AreSoundsMuted()
{
    // With nothing stored yet the answer is false, so a new player hears the sounds.
    return PlayerPrefsExtensions::GetBool(MUTED_SOUNDS_PREFNAME, false);
}

bool SettingsManager::IsMusicMuted()
{
    return PlayerPrefsExtensions::GetBool(MUTED_MUSIC_PREFNAME, false);
}

bool SettingsManager::IsColorblindModeActivated()
{
    return Settings::ColorblindPreference::IsActivated();
}

bool SettingsManager::IsDoubleTapEnabled()
{
    // Unlike the mute switches, this one is on until the player turns it off.
    return PlayerPrefsExtensions::GetBool(DOUBLE_TAP_PREFNAME, true);
}

bool SettingsManager::IsLowPowerModeNoticeDisabled()
{
    return PlayerPrefsExtensions::GetBool(PREFNAME_LOW_POWER_MODE_NOTICE_DISABLED, false);
}

void SettingsManager::SetSoundsMuted(bool _muted)
{
    // Stored as well as applied: Start reads the preference back on the next run, while the audio
    // manager call changes what is heard now.
    PlayerPrefsExtensions::SetBool(MUTED_SOUNDS_PREFNAME, _muted);
    AudioManager::MuteSounds(_muted);
}

void SettingsManager::SetMusicMuted(bool _muted)
{
    PlayerPrefsExtensions::SetBool(MUTED_MUSIC_PREFNAME, _muted);
    AudioManager::MuteMusic(_muted);
}

void SettingsManager::SetColorblindModeActivated(bool _activated)
{
    // Compared before the write, because afterwards the stored value would already equal the new
    // one and the listeners would never hear of a change. Setting the same value again is written
    // but raises nothing.
    const bool changed = _activated != IsColorblindModeActivated();
    PlayerPrefsExtensions::SetBool(COLORBLIND_PREFNAME, _activated);
    if (changed)
        OnColorblindModeChanged().Raise(_activated);
}

void SettingsManager::SetDoubleTapEnabled(bool _enabled)
{
    PlayerPrefsExtensions::SetBool(DOUBLE_TAP_PREFNAME, _enabled);
}

Engine::Event<bool>& SettingsManager::OnColorblindModeChanged()
{
    // A function-local static, made on first use and shared by all callers. It outlives the
    // screen, so a listener has to unsubscribe before it goes away.
    static Engine::Event<bool> event;
    return event;
}

// ---- The screen's life. ----

void SettingsManager::Awake()
{
    // The first instance keeps the static pointer. A second one logs the error and leaves the
    // pointer alone, and OnDestroy checks for the same reason before clearing it.
    if (instance != nullptr && instance != this)
        Engine::Log::Error("Can't have multiple instances of SettingsManager");
    else
        instance = this;
}

void SettingsManager::Start()
{
    // Puts the screen in its closed state before the first use. A Show called before this point
    // would be undone here.
    HideElements();
    if (debugShortcuts != nullptr)
        debugShortcuts->ForceDeactivate();
    if (versionText != nullptr)
    {
        // "Version: 0.1.0", in the player's language when the label is kept translated.
        if (auto* translate = versionText->Element().GetComponent<Internationalization::UITranslate>())
            translate->UpdateKeyAndValues("settings.version", {"VERSION", std::string(GameInfo::VERSION)});
        else
            versionText->SetText("Version: " + std::string(GameInfo::VERSION));
    }
    // The switches are set without notifying: the callbacks are meant for the player's presses,
    // and they write the preference again and, for sounds and music, play a click.
    if (colorblindToggle != nullptr)
        colorblindToggle->SetIsOnWithoutNotify(IsColorblindModeActivated());
    if (cloudSaveItem != nullptr)
        cloudSaveItem->SetActive(false);
    // The audio manager muted both at its own start; the stored choices come back here.
    if (soundsToggle != nullptr)
        soundsToggle->SetIsOnWithoutNotify(!AreSoundsMuted());
    AudioManager::MuteSounds(AreSoundsMuted());
    // The switch says "on" while the preference says "muted", so the value is inverted: a stored
    // true shows the switch off.
    if (musicToggle != nullptr)
        musicToggle->SetIsOnWithoutNotify(!IsMusicMuted());
    AudioManager::MuteMusic(IsMusicMuted());
    if (doubleTapToggle != nullptr)
        doubleTapToggle->SetIsOnWithoutNotify(IsDoubleTapEnabled());
    FillLowPowerModeDropdown();
    // The dropdown holds finished, translated strings and not keys, so it has to be filled again
    // when the language changes.
    languageSubscription.Subscribe(Internationalization::I18n::OnCurrentLanguageChanged(),
                                   [this] { FillLowPowerModeDropdown(); });
    // The handler captures this object and the event is not owned by it, so the id is kept for
    // OnDestroy to unsubscribe with.
    lowPowerSubscription =
        FPSProfiler::OnLowPowerModeChanged().Subscribe([this](bool _on) { OnLowPowerModeChanged(_on); });
    if (creditsContainerCanvasGroup != nullptr)
    {
        // An alpha below 1 also tells OnCreditsButtonClicked that the credits are not open yet and
        // must first be placed beside the options.
        creditsContainerCanvasGroup->alpha = 0.0f;
        creditsContainerCanvasGroup->blocksRaycasts = false;
    }
    started = true;
}

void SettingsManager::OnDestroy()
{
    // The sequences and subscriptions call back into this object, so they are ended here before
    // its fields go. The two consumer registrations hold its pointer and are withdrawn as well, in
    // case the screen is destroyed while open.
    showSequence.Kill();
    creditsSequence.Kill();
    debugButtonSequence.Kill();
    languageSubscription.Reset();
    FPSProfiler::OnLowPowerModeChanged().Unsubscribe(lowPowerSubscription);
    KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (instance == this)
        instance = nullptr;
}

bool SettingsManager::IsShown() const
{
    // Follows the input state and not the alpha: true from the start of Show, while the screen is
    // still fading in, and false from the start of Hide, while it is still visible.
    return canvasGroup != nullptr && canvasGroup->interactable;
}

void SettingsManager::SetScreenAlpha(float _alpha)
{
    if (canvasGroup != nullptr)
        canvasGroup->alpha = _alpha;
}

void SettingsManager::HideElements()
{
    // Sets the closed state in one go, with no fade of its own. Start uses it for the initial
    // state and Hide runs it when its fade has ended, so the blur and the back button stay
    // registered until the screen has gone.
    KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        // Both flags go off: the first stops the controls from reacting, the second lets presses
        // reach what lies behind the screen.
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    if (lowPowerModeDropdown != nullptr)
        lowPowerModeDropdown->Hide();
    Slide(backButton, false, false);
    Slide(titleControl, false, false);
    Slide(optionControl, false, false);
    if (title != nullptr)
        title->color.a = 0.0f;
    if (optionCanvasGroup != nullptr)
        optionCanvasGroup->alpha = 0.0f;
    SetScreenAlpha(0.0f);
}

void SettingsManager::Show()
{
    // Registered before the fade, so the blur and the back button already serve the screen while
    // it appears.
    KawaseBlurManager::RegisterConsumer(this);
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    if (canvasGroup != nullptr)
    {
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    // Title and options start from nothing even when the screen is reopened during its closing;
    // the title then fades with the screen and the options after it.
    if (title != nullptr)
        title->color.a = 0.0f;
    if (optionCanvasGroup != nullptr)
        optionCanvasGroup->alpha = 0.0f;

    // Stops a closing that is still running. Left alive, its last step would call HideElements and
    // close the screen that was just reopened.
    showSequence.Kill();
    // The fade goes on from the alpha reached so far, so a reopening does not flash. From 0.4,
    // halfway through, it is 0.4 + 0.6 * 0.5 = 0.7.
    const float startAlpha = canvasGroup != nullptr ? canvasGroup->alpha : 0.0f;
    showSequence = Engine::Tweens::NewSequence();
    showSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, FADE_DURATION,
                                      [this, startAlpha](float _p)
                                      {
                                          SetScreenAlpha(startAlpha + (1.0f - startAlpha) * _p);
                                          if (title != nullptr)
                                              title->color.a = _p;
                                      }))
        .AppendCallback(
            [this]
            {
                // Runs once the screen has faded in, so the back button and the options follow the
                // title. Their fade ignores the time scale like the sequence around it, since game
                // time may be stopped while the settings are open.
                Slide(backButton, true, false);
                Slide(optionControl, true, false);
                Engine::Tweens::Float(0.0f, 1.0f, FADE_DURATION,
                                      [this](float _p)
                                      {
                                          if (optionCanvasGroup != nullptr)
                                              optionCanvasGroup->alpha = _p;
                                      })
                    .SetIgnoreTimeScale(true)
                    .SetLink(this);
            })
        .SetIgnoreTimeScale(true)
        .SetLink(this);
    Slide(titleControl, true, false);
    AudioManager::SetAmbiance(Ambiance::Settings, FADE_DURATION);

    // The indicators show the current state; a change seen now is no device switch.
    lowPowerModeChangedFromSettings = true;
    // Called directly to refresh the two indicators. The handler clears the flag again before
    // returning, so the next change from the device is treated as one.
    OnLowPowerModeChanged(FPSProfiler::IsInLowPowerMode());

    // Without a loaded profile the pointer is null and the double-tap item stays hidden, as it
    // does for a profile with no matching tutorial.
    const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::HasPlayerState()
                                                 ? SaveSystem::PlayerStateManager::PlayerState()
                                                 : nullptr;
    if (doubleTapItem != nullptr)
        doubleTapItem->SetActive(profile != nullptr &&
                                 profile->HasAnyTutorialBeenMaskedByPrefix(DOUBLE_TAP_TUTORIAL_ID_PREFIX));
    if (privacySettingsButton != nullptr)
        privacySettingsButton->SetActive(false);
}

void SettingsManager::Hide()
{
    if (lowPowerModeDropdown != nullptr)
        lowPowerModeDropdown->Hide();
    // Only the controls go dead now. Raycasts stay blocked until HideElements, so a press during
    // the fade does not fall through to the menu behind.
    if (canvasGroup != nullptr)
        canvasGroup->interactable = false;
    showSequence.Kill();
    // Closing from a half-finished opening starts at the alpha reached: from 0.6 it passes 0.3
    // halfway. The opening was killed above, since two sequences would fight over the same alpha.
    const float startAlpha = canvasGroup != nullptr ? canvasGroup->alpha : 1.0f;
    showSequence = Engine::Tweens::NewSequence();
    showSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, FADE_DURATION,
                                      [this, startAlpha](float _p)
                                      { SetScreenAlpha(startAlpha * (1.0f - _p)); }))
        .AppendCallback([this] { HideElements(); })
        .SetIgnoreTimeScale(true)
        .SetLink(this);
    // Uses the duration of the fade, so the music reaches the menu's ambiance as the screen
    // disappears.
    AudioManager::SetAmbiance(Ambiance::Menu, FADE_DURATION);
}

bool SettingsManager::HandleAndroidBackButtonPressed()
{
    // One press closes one layer, the innermost first: the open dropdown, then the credits, then
    // the screen. The order matters, because testing the credits or the screen first would skip
    // the layer on top.
    if (lowPowerModeDropdown != nullptr && lowPowerModeDropdown->IsExpanded())
        lowPowerModeDropdown->Hide();
    else if (inCredits)
        OnBackFromCreditsButtonClicked();
    else
        Hide();
    // Returned in every case, even when the press only closed the dropdown.
    return true;
}

void SettingsManager::SetBlurContainerVisible(bool _visible)
{
    if (blurBackground != nullptr)
        blurBackground->SetActive(_visible);
    // The plain colour behind the screen has one opacity for use with the blur and another for
    // standing alone, so both are switched together.
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

// ---- Switches. ----

void SettingsManager::OnColorblindToggleChangedCallback(bool _isOn)
{
    SetColorblindModeActivated(_isOn);
}

void SettingsManager::OnDoubleTapToggleChangedCallback(bool _isOn)
{
    SetDoubleTapEnabled(_isOn);
}

void SettingsManager::OnSoundsToggleChangedCallback(bool _isOn)
{
    // The click is heard before the mute takes effect.
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    // Inverted, since the switch shows sound as on: turning it on stores false as the muted
    // choice.
    SetSoundsMuted(!_isOn);
}

void SettingsManager::OnMusicToggleChangedCallback(bool _isOn)
{
    AudioManager::PlaySound(Sound::ClickDefaultButton);
    SetMusicMuted(!_isOn);
}

// ---- Low-power mode. ----

void SettingsManager::FillLowPowerModeDropdown()
{
    if (lowPowerModeDropdown == nullptr)
        return;
    std::vector<std::string> options;
    // The position in this list is cast to the setting when the player chooses and back again
    // below, so the order must match the numeric order of the enum. A setting added to one has to
    // take the same place in the other.
    for (const LowPowerModeSetting setting :
         {LowPowerModeSetting::Auto, LowPowerModeSetting::Never, LowPowerModeSetting::Always})
        options.push_back(
            Internationalization::I18n::Tr(Platforms::LowPowerModeSettingExtensions::ExGetI18nKey(setting)));
    // Closed first, so the options are not replaced under an open list.
    lowPowerModeDropdown->Hide();
    lowPowerModeDropdown->ClearOptions();
    lowPowerModeDropdown->AddOptions(options);
    // Refilling is no choice by the player, so the current setting is selected again without
    // notifying. Clearing the options makes this step necessary after each refill.
    lowPowerModeDropdown->SetValueWithoutNotify(static_cast<int>(FPSProfiler::LowPowerMode()));
}

void SettingsManager::OnLowPowerModeDropdownValueChangedCallback(int _selectedItem)
{
    const auto choice = static_cast<LowPowerModeSetting>(_selectedItem);
    // Decided before the setting changes: afterwards the comparison would always find them equal,
    // and the handler may already run inside the next call. Choosing the current entry again
    // leaves the flag false, so a later switch by the device still counts.
    lowPowerModeChangedFromSettings = choice != FPSProfiler::LowPowerMode();
    FPSProfiler::SetLowPowerMode(choice);
}

void SettingsManager::OnLowPowerModeChanged(bool _isOn)
{
    if (lowPowerModeOn != nullptr)
        lowPowerModeOn->SetActive(_isOn);
    if (lowPowerModeOff != nullptr)
        lowPowerModeOff->SetActive(!_isOn);
    // All three must hold for the switch to be the device's own. Choosing Always in the dropdown
    // also turns the mode on, but with the flag set and another setting, so it brings neither
    // notice nor event.
    if (_isOn && !lowPowerModeChangedFromSettings && FPSProfiler::LowPowerMode() == LowPowerModeSetting::Auto)
    {
        if (!IsLowPowerModeNoticeDisabled())
        {
            using Internationalization::I18n;
            PopupManager::Popup popup;
            // Either answer is stored: true silences later notices, false leaves them enabled. The
            // lambda captures nothing, so it stays valid if this screen is destroyed before the
            // popup closes.
            popup.onClosed = [](bool _neverAgain)
            { PlayerPrefsExtensions::SetBool(PREFNAME_LOW_POWER_MODE_NOTICE_DISABLED, _neverAgain); };
            popup.title = I18n::Tr("settings.lowPowerMode.notice.title");
            popup.description = I18n::Tr("settings.lowPowerMode.notice.text");
            popup.okLabel = I18n::Tr("settings.lowPowerMode.notice.discardForever.button");
            popup.cancelLabel = I18n::Tr("settings.lowPowerMode.notice.discard.button");
            popup.pause = true;
            popup.withBlurredBackground = true;
            PopupManager::Show(std::move(popup));
        }
        // Outside the notice's condition, so the event is logged even for players who have
        // silenced the notice.
        AnalyticsHelpers::LogEvent(
            "low_power_mode_enabled",
            std::vector<AnalyticsParameter>{
                AnalyticsParameter("device", Engine::Device::DeviceModel()),
                AnalyticsParameter("fps", static_cast<double>(FPSProfiler::AverageFPS())),
                AnalyticsParameter("battery", static_cast<double>(Engine::Device::BatteryLevel()))});
    }
    // Cleared on every call, so a choice made in the settings excuses one change and not the ones
    // after it.
    lowPowerModeChangedFromSettings = false;
}

// ---- Credits. ----

float SettingsManager::CreditsWidth() const
{
    // The distance of the credits slide. The settings panel gives it, the credits panel stands in
    // when there is none, and with neither it is zero.
    const Engine::UI::UIElement* panel = settingsContainer != nullptr ? settingsContainer : creditsContainer;
    if (panel == nullptr)
        return 0.0f;
    // A panel whose world rectangle has no width yet falls back to the size it was given.
    return panel->WorldRect().size.x > 0.0f ? panel->WorldRect().size.x : panel->rect.sizeDelta.x;
}

void SettingsManager::OnCreditsButtonClicked()
{
    inCredits = true;
    // The options, faded out beside the credits, take no press.
    if (optionCanvasGroup != nullptr)
        optionCanvasGroup->blocksRaycasts = false;
    const float width = CreditsWidth();
    creditsSequence.Kill();
    creditsSequence = Engine::Tweens::NewSequence();
    // Credits that are not fully open start one width to the right and begin to take presses. The
    // alpha set here only marks them as open until the slide's first step writes its own.
    if (creditsContainerCanvasGroup != nullptr && creditsContainerCanvasGroup->alpha < 1.0f)
    {
        creditsContainerCanvasGroup->alpha = 1.0f;
        creditsContainerCanvasGroup->blocksRaycasts = true;
        if (creditsContainer != nullptr)
            creditsContainer->rect.anchoredPosition.x = width;
    }
    // Read after the placing above, so the slide starts from where both panels really are.
    const float optionsFrom =
        settingsContainer != nullptr ? settingsContainer->rect.anchoredPosition.x : 0.0f;
    const float creditsFrom = creditsContainer != nullptr ? creditsContainer->rect.anchoredPosition.x : width;
    creditsSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, CREDITS_SLIDE_DURATION,
                                      [this, optionsFrom, creditsFrom, width](float _p)
                                      {
                                          // Both panels move left together. With a width of 800
                                          // and the options at 0, halfway puts the options at -400
                                          // and the credits at 400; at the end they are at -800
                                          // and 0.
                                          if (settingsContainer != nullptr)
                                              settingsContainer->rect.anchoredPosition.x =
                                                  optionsFrom + (-width - optionsFrom) * _p;
                                          if (creditsContainer != nullptr)
                                              creditsContainer->rect.anchoredPosition.x =
                                                  creditsFrom * (1.0f - _p);
                                          // Nothing clips the panels: each fades as it leaves the middle.
                                          if (optionCanvasGroup != nullptr)
                                              optionCanvasGroup->alpha = 1.0f - _p;
                                          if (creditsContainerCanvasGroup != nullptr)
                                              creditsContainerCanvasGroup->alpha = _p;
                                      }))
        .SetIgnoreTimeScale(true)
        .SetLink(this);
    AchievementsHelpers::UnlockAchievement(AchievementKey::Credits);
}

void SettingsManager::OnBackFromCreditsButtonClicked()
{
    inCredits = false;
    // Input changes hands at once and not at the end of the slide, so the options can be pressed
    // while they return and the departing credits cannot.
    if (optionCanvasGroup != nullptr)
        optionCanvasGroup->blocksRaycasts = true;
    if (creditsContainerCanvasGroup != nullptr)
        creditsContainerCanvasGroup->blocksRaycasts = false;
    const float width = CreditsWidth();
    const float optionsFrom =
        settingsContainer != nullptr ? settingsContainer->rect.anchoredPosition.x : 0.0f;
    const float creditsFrom = creditsContainer != nullptr ? creditsContainer->rect.anchoredPosition.x : 0.0f;
    // Opening and closing share one sequence, because both write the same positions and alphas;
    // the older one must stop before the new one starts.
    creditsSequence.Kill();
    creditsSequence = Engine::Tweens::NewSequence();
    creditsSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, CREDITS_SLIDE_DURATION,
                                      [this, optionsFrom, creditsFrom, width](float _p)
                                      {
                                          // The opening run backwards, from the positions read
                                          // above: options at -800 and credits at 0 pass -400 and
                                          // 400 halfway with a width of 800, then end at 0 and
                                          // 800.
                                          if (settingsContainer != nullptr)
                                              settingsContainer->rect.anchoredPosition.x =
                                                  optionsFrom * (1.0f - _p);
                                          if (creditsContainer != nullptr)
                                              creditsContainer->rect.anchoredPosition.x =
                                                  creditsFrom + (width - creditsFrom) * _p;
                                          if (optionCanvasGroup != nullptr)
                                              optionCanvasGroup->alpha = _p;
                                          if (creditsContainerCanvasGroup != nullptr)
                                              creditsContainerCanvasGroup->alpha = 1.0f - _p;
                                      }))
        .SetIgnoreTimeScale(true)
        .SetLink(this);
}

// ---- The hidden button and the privacy button. ----

void SettingsManager::DebugShortcutsButtonClicked()
{
    // A developer's gesture only: outside developer mode the transparent button answers nothing.
    if (!DebugTools::DeveloperMode::IsOn())
        return;
    // A menu assigned to this screen is preferred to the shared instance.
    DebugTools::DebugShortcuts* menu =
        debugShortcuts != nullptr ? debugShortcuts : DebugTools::DebugShortcuts::Instance();
    if (menu == nullptr || debugShortcutsButton == nullptr)
        return;
    auto* image = debugShortcutsButton->Element().GetComponent<Engine::UI::Image>();
    // While the menu is enabled a single press withdraws it. The count is reset too, so bringing
    // it back takes a whole new burst.
    if (debugShortcutsEnabled)
    {
        menu->ForceDeactivate();
        debugShortcutsEnabled = false;
        debugTapCount = 0;
        if (image != nullptr)
            image->color.a = 0.0f;
        return;
    }
    // Unscaled time, so the burst is measured properly while the game is paused.
    const double now = Engine::Time::unscaledTime;
    // The window runs from the first tap of the burst, not from the one before. A tap that comes
    // too late is not lost: the count returns to zero and the increment below makes it the first
    // tap of a new burst.
    if (debugTapCount == 0 || now - debugFirstTapTime > DEBUG_TAP_BURST_SECONDS)
    {
        debugTapCount = 0;
        debugFirstTapTime = now;
    }
    if (++debugTapCount < DEBUG_TAP_COUNT)
        return;
    debugTapCount = 0;
    menu->ForceActivate();
    // Read back from the menu and not assumed, so the button is neither tinted nor blocked when
    // the activation had no effect.
    debugShortcutsEnabled = DebugTools::DebugShortcuts::IsActive();
    if (!debugShortcutsEnabled)
        return;
    if (image != nullptr)
        image->color = Engine::Color{1.0f, 0.35f, 0.35f, 0.6f};
    // The last tap of the burst must not be read as the tap that withdraws the menu.
    debugShortcutsButton->interactable = false;
    // A fresh pause replaces one still running, whose callback would otherwise make the button
    // pressable too early.
    debugButtonSequence.Kill();
    debugButtonSequence = Engine::Tweens::NewSequence();
    debugButtonSequence.AppendInterval(DEBUG_BUTTON_PAUSE_SECONDS)
        .AppendCallback(
            [this]
            {
                if (debugShortcutsButton != nullptr)
                    debugShortcutsButton->interactable = true;
            })
        .SetIgnoreTimeScale(true)
        .SetLink(this);
}

void SettingsManager::OnPrivacySettingsButtonClicked()
{
    // Passes no callback, as this screen has nothing to do once the player has answered.
    PrivacyManager::ShowAdsConsentPopup(nullptr);
}

} // namespace Brindell::Zintar2::App
