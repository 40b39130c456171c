// The settings screen over the main menu, and the owner of the player's switches: sound effects, music,
// colour-blind mode, double tap, the low-power choice and the language. The switches are kept in the stored
// preferences and read by everyone through the static getters; the screen applies each change at once. It
// also tells the player when the device switched to low-power mode by itself, shows the credits, and
// leaves a hidden place for the developer menu's button.
#pragma once

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/app/IKawaseBlurConsumer.h"
#include "game/levels/settings/ColorblindPreference.h"

#include <string_view>

namespace Engine::UI
{
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class Label;
class Toggle;
class UIElement;
} // namespace Engine::UI
namespace Brindell::Zintar2::FrontEnd
{
class MovableControl;
}
namespace Brindell::DebugTools
{
class DebugShortcuts;
}

namespace Brindell::Zintar2::App
{

class SettingsManager : public Engine::Component,
                        public IKawaseBlurConsumer,
                        public Platforms::IAndroidBackButtonConsumer
{
  public:
    static constexpr const char* MUTED_SOUNDS_PREFNAME = "mutedSounds";
    static constexpr const char* MUTED_MUSIC_PREFNAME = "mutedMusic";
    static constexpr const char* COLORBLIND_PREFNAME = Settings::ColorblindPreference::PREFNAME;
    static constexpr const char* DOUBLE_TAP_PREFNAME = "doubleTap";
    static constexpr const char* PREFNAME_LOW_POWER_MODE_NOTICE_DISABLED = "lowPowerModeNoticeDisabled";
    static constexpr const char* DOUBLE_TAP_TUTORIAL_ID_PREFIX = "tutorial.double_tap.";
    // The same names, as the rest of the game already spells them.
    static constexpr const char* MUTED_SOUNDS_PREF = MUTED_SOUNDS_PREFNAME;
    static constexpr const char* MUTED_MUSIC_PREF = MUTED_MUSIC_PREFNAME;
    static constexpr const char* COLORBLIND_PREF = COLORBLIND_PREFNAME;
    static constexpr const char* DOUBLE_TAP_PREF = DOUBLE_TAP_PREFNAME;
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float CREDITS_SLIDE_DURATION = 0.3f;

    // ---- The switches (missing values read as their defaults). ----
    static bool AreSoundsMuted();
    static bool IsMusicMuted();
    static bool IsColorblindModeActivated();
    static bool IsDoubleTapEnabled();
    static bool IsLowPowerModeNoticeDisabled();
    // Each stores the choice and, for the sound, is heard at once.
    static void SetSoundsMuted(bool _muted);
    static void SetMusicMuted(bool _muted);
    static void SetColorblindModeActivated(bool _activated);
    static void SetDoubleTapEnabled(bool _enabled);
    // Raised when the colour-blind choice changes, so that shown colours follow at once.
    static Engine::Event<bool>& OnColorblindModeChanged();

    // ---- The screen. ----
    static SettingsManager* Instance() { return instance; }

    Engine::UI::UIElement* settingsContainer = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    Engine::UI::CanvasGroup* optionCanvasGroup = nullptr;
    FrontEnd::MovableControl* optionControl = nullptr;
    FrontEnd::MovableControl* backButton = nullptr;
    Engine::UI::Label* title = nullptr;
    FrontEnd::MovableControl* titleControl = nullptr;
    Engine::UI::Label* versionText = nullptr;
    Engine::UI::UIElement* privacySettingsButton = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::UIElement* lowPowerModeOn = nullptr;
    Engine::UI::UIElement* lowPowerModeOff = nullptr;
    Engine::UI::Dropdown* lowPowerModeDropdown = nullptr;
    Engine::UI::Toggle* colorblindToggle = nullptr;
    Engine::UI::Toggle* doubleTapToggle = nullptr;
    Engine::UI::UIElement* doubleTapItem = nullptr;
    Engine::UI::Toggle* cloudSaveToggle = nullptr;
    Engine::UI::UIElement* cloudSaveItem = nullptr;
    Engine::UI::Toggle* soundsToggle = nullptr;
    Engine::UI::Toggle* musicToggle = nullptr;
    Engine::UI::UIElement* creditsContainer = nullptr;
    Engine::UI::CanvasGroup* creditsContainerCanvasGroup = nullptr;
    Engine::UI::Button* debugShortcutsButton = nullptr;
    DebugTools::DebugShortcuts* debugShortcuts = nullptr;
    bool debugShortcutsEnabled = false;
    bool lowPowerModeChangedFromSettings = false;
    bool inCredits = false;

    bool IsShown() const;
    void Show();
    void Hide();

    void OnColorblindToggleChangedCallback(bool _isOn);
    void OnDoubleTapToggleChangedCallback(bool _isOn);
    void OnSoundsToggleChangedCallback(bool _isOn);
    void OnMusicToggleChangedCallback(bool _isOn);
    void OnLowPowerModeDropdownValueChangedCallback(int _selectedItem);
    void OnCreditsButtonClicked();
    void OnBackFromCreditsButtonClicked();
    // Bound to the hidden developer-menu button: in developer mode, a burst of DEBUG_TAP_COUNT taps
    // within DEBUG_TAP_BURST_SECONDS opens the developer menu and shows the button, which then answers
    // no tap for DEBUG_BUTTON_PAUSE_SECONDS; a tap on the shown button withdraws the menu again.
    void DebugShortcutsButtonClicked();
    static constexpr int DEBUG_TAP_COUNT = 5;
    static constexpr double DEBUG_TAP_BURST_SECONDS = 2.0;
    static constexpr float DEBUG_BUTTON_PAUSE_SECONDS = 0.5f;
    void OnPrivacySettingsButtonClicked();

    void SetBlurContainerVisible(bool _visible) override;
    bool HandleAndroidBackButtonPressed() override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void HideElements();
    void FillLowPowerModeDropdown();
    void OnLowPowerModeChanged(bool _isOn);
    void SetScreenAlpha(float _alpha);
    float CreditsWidth() const;

    static inline SettingsManager* instance = nullptr;
    Engine::Sequence showSequence;
    Engine::Sequence creditsSequence;
    // The hidden button's burst: taps counted from the first one's real time; the pause after it opens.
    int debugTapCount = 0;
    double debugFirstTapTime = 0.0;
    Engine::Sequence debugButtonSequence;
    Engine::Subscription languageSubscription;
    Engine::SubscriptionId lowPowerSubscription = 0;
    bool started = false;
};

} // namespace Brindell::Zintar2::App
