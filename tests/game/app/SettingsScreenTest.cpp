/*
 * Drives the settings screen through its own toggles, dropdowns, back button and keyboard focus,
 * then checks what follows in the preferences, the audio mixer, the low-power profiler, the
 * profile and the analytics events. The fixture builds the screen on a canvas it owns. A test
 * calls Build first, then Open when the screen has to be shown, and steps Frames so that a
 * transition can finish before its end state is read. Where only stored values matter, the static
 * getters of SettingsManager are asked without building a screen.
 */
#include "tests/game/app/ServicesFixture.h"
#include "tests/support/LogCount.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/audio/AudioMixerDefinition.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/app/AudioManager.h"
#include "game/app/SettingsManager.h"
#include "game/app/SoundEffectManager.h"
#include "game/app/settings/SettingsItemLanguage.h"
#include "game/app/settings/SettingsKeyboardNavigation.h"
#include "game/app/settings/SettingsScreenBuilder.h"
#include "game/frontend/MovableControl.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <gtest/gtest.h>

using Brindell::Internationalization::I18n;
using Brindell::Internationalization::Language;
using Brindell::Platforms::AndroidBackButtonManager;
using Brindell::Platforms::FPSProfiler;
using Brindell::Platforms::LowPowerModeSetting;
using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::PopupManager;
using Brindell::Zintar2::App::SettingsManager;
using Brindell::Zintar2::App::Sound;

namespace
{
class SettingsScreen : public ZtTest::ServicesFixture
{
  protected:
    // The profiler, the audio manager and the analytics event are static too, and ServicesFixture
    // does not reset them, so this fixture does it around each test.
    SettingsScreen()
    {
        FPSProfiler::ResetMeasures();
        AudioManager::Reset();
        Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Subscribe(
            [this](const std::string& _name, const auto&) { events.push_back(_name); });
    }
    ~SettingsScreen() override
    {
        // Clear drops every subscriber, which includes the lambda above that captured this
        // fixture. Left in place, it would write into a destroyed events list at the next logged
        // event.
        Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Clear();
        FPSProfiler::ResetMeasures();
        // Choosing Thai turns the replacement off for the whole process. It goes back on here,
        // even when a test ends early.
        Brindell::Internationalization::RichTextLabelExtensions::SetSoftHyphenReplacement(true);
    }

    // The screen as the game scene builds it, through its first frame.
    void Build()
    {
        // A failed assertion returns from Build alone, not from the test that called it. The two
        // frames after it let the screen start and take over the stored choices.
        settings = Brindell::Zintar2::App::SettingsScreenBuilder::Build(canvas.Root());
        ASSERT_NE(settings, nullptr);
        Frames(2);
    }
    void Frames(int _count)
    {
        // The canvas belongs to the fixture, so each engine frame is followed by an update of the
        // canvas by hand.
        for (int frame = 0; frame < _count; ++frame)
        {
            RunFrames(1);
            canvas.Update();
        }
    }
    void Open()
    {
        settings->Show();
        // Thirty frames are enough for the opening to finish. The tests that hide the screen or
        // change its page wait fifteen.
        Frames(30);
    }
    template <class T> T* Find() const { return settings->GetGameObject().GetComponent<T>(); }
    int Count(const std::string& _event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), _event));
    }

    Engine::UI::Canvas canvas;
    // Null until Build has run, and not owned here: the screen lives in the scene under the canvas
    // root.
    SettingsManager* settings = nullptr;
    std::vector<std::string> events;
};

// The preferences hold mutes while the switches show sound, so the two read as opposites: not
// muted means the toggle is on. The colour-blind and double-tap switches follow their stored value
// directly.
TEST_F(SettingsScreen, AFirstLaunchHasTheSoundsOnColourBlindOffDoubleTapOnAndAutomaticLowPower)
{
    Build();
    EXPECT_FALSE(SettingsManager::AreSoundsMuted());
    EXPECT_FALSE(SettingsManager::IsMusicMuted());
    EXPECT_FALSE(SettingsManager::IsColorblindModeActivated());
    EXPECT_TRUE(SettingsManager::IsDoubleTapEnabled());
    EXPECT_TRUE(settings->soundsToggle->IsOn());
    EXPECT_TRUE(settings->musicToggle->IsOn());
    EXPECT_FALSE(settings->colorblindToggle->IsOn());
    EXPECT_TRUE(settings->doubleTapToggle->IsOn());
    // The dropdown's index is the number of the enum value, so its three options have to stay in
    // the enum's order.
    EXPECT_EQ(settings->lowPowerModeDropdown->Value(), static_cast<int>(LowPowerModeSetting::Auto));
    EXPECT_EQ(settings->lowPowerModeDropdown->Options().size(), 3u);
    EXPECT_FALSE(settings->IsShown());
    EXPECT_FALSE(settings->cloudSaveItem->ActiveSelf());
}

// No screen is built: the getters read the preferences directly, and each one has to survive a
// value it cannot use.
TEST_F(SettingsScreen, AStoredValueOfTheWrongKindReadsAsItsDefaultAndIsLogged)
{
    Engine::PlayerPrefs::SetString("colorBlind", "yes");
    // A float 0 would read as off if it were converted. The getter is expected to say on, which
    // shows that the default was taken instead.
    Engine::PlayerPrefs::SetFloat("doubleTap", 0.0f);
    // The kind is right this time, an integer, but no language has that number, so the range is
    // checked as well as the type.
    Engine::PlayerPrefs::SetInt("language", 4242);
    EXPECT_FALSE(SettingsManager::IsColorblindModeActivated());
    EXPECT_TRUE(SettingsManager::IsDoubleTapEnabled());
    EXPECT_EQ(I18n::CurrentLanguage(), Language::EN);
    EXPECT_TRUE(log.Contains("\"colorBlind\" holds a text, not an integer"));
    EXPECT_TRUE(log.Contains("\"doubleTap\" holds a number, not an integer"));
    EXPECT_TRUE(log.Contains("holds 4242, which is no language"));
    EXPECT_EQ(ZtTest::CountLogEntries(log, "\"colorBlind\" holds"), 1);
    // Asked again only for its effect on the log: the count of entries for this key must stay at
    // one.
    SettingsManager::IsColorblindModeActivated();
    EXPECT_EQ(ZtTest::CountLogEntries(log, "\"colorBlind\" holds"), 1) << "said once a key";
}

// Each flip leaves a default: colour-blind mode goes from off to on, double tap from on to off,
// and music from on to muted. The sounds are left alone to show that one switch does not write
// another's key.
TEST_F(SettingsScreen, EachSwitchIsStoredAndSurvivesARestart)
{
    Build();
    Open();
    settings->colorblindToggle->Flip();
    settings->doubleTapToggle->Flip();
    settings->musicToggle->Flip();
    EXPECT_TRUE(SettingsManager::IsColorblindModeActivated());
    EXPECT_FALSE(SettingsManager::IsDoubleTapEnabled());
    EXPECT_TRUE(SettingsManager::IsMusicMuted());
    // Saving has to come before the restart, since afterwards the getters must find the values in
    // what was stored and not in what the screen still holds.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    ZtTest::TempPreferences::Restart();
    EXPECT_TRUE(SettingsManager::IsColorblindModeActivated());
    EXPECT_FALSE(SettingsManager::IsDoubleTapEnabled());
    EXPECT_TRUE(SettingsManager::IsMusicMuted());
    EXPECT_FALSE(SettingsManager::AreSoundsMuted());
}

// The mixer and the audio manager have to exist before Build, because the screen applies the
// stored choice to them as it starts.
TEST_F(SettingsScreen, TurningTheSoundsOffPlaysTheClickThenSilencesTheEffects)
{
    Engine::AudioSystem audio(application.get());
    audio.Open({.steppedClock = true, .silent = true});
    Engine::AudioMixerDefinition mixer;
    mixer.groups = {{"Sounds", ""}, {"Music", ""}};
    mixer.parameters = {{"SoundsVolume", "Sounds"}, {"MusicVolume", "Music"}};
    mixer.snapshots = {
        {"MenuAmbiance", {}}, {"SettingsAmbiance", {}}, {"GameAmbiance", {}}, {"RewindAmbiance", {}}};
    audio.SetMixer(mixer.Build());
    Engine::GameObject* audioObject = Engine::GameObject::Create("Audio");
    auto* manager = audioObject->AddComponent<AudioManager>();
    manager->mainAudioMixer = &mixer;
    Build();
    Open();
    // Starting from 1 proves that the mixer wrote the 0 expected below. A read that failed and
    // left the variable alone would show.
    float decibels = 1.0f;
    audio.GetFloat("SoundsVolume", decibels);
    EXPECT_EQ(decibels, 0.0f) << "the stored choice (sounds on) came back at the screen's start";

    settings->soundsToggle->Flip();
    ASSERT_FALSE(AudioManager::PlayedSounds().empty());
    // The click is still requested although this same flip mutes the group it belongs to.
    EXPECT_EQ(AudioManager::PlayedSounds().back(), Sound::ClickDefaultButton);
    audio.GetFloat("SoundsVolume", decibels);
    EXPECT_EQ(decibels, AudioManager::MUTED_DECIBELS);
    EXPECT_TRUE(SettingsManager::AreSoundsMuted());
    settings->soundsToggle->Flip();
    audio.GetFloat("SoundsVolume", decibels);
    // Back at 0 decibels, the level at which the group is neither raised nor lowered.
    EXPECT_EQ(decibels, 0.0f);
}

// Walks through three switches by the device. The answer given to one notice decides whether the
// next one appears, so the steps depend on each other and on their order.
TEST_F(SettingsScreen, TheLowPowerNoticeAppearsOnlyWhenTheDeviceSwitchedByItself)
{
    Build();
    Open();
    struct Step
    {
        const char* what;
        bool answerNeverAgain;
        bool expectNotice;
    };
    // The first notice is dismissed with "OK": it comes back; the second with "never again": it stays away.
    for (const Step& step : {Step{"first switch", false, true}, Step{"second switch", true, true},
                             Step{"third switch", false, false}})
    {
        SCOPED_TRACE(step.what);
        // Emptied for each step, so the count of one below belongs to this switch alone.
        events.clear();
        FPSProfiler::SetIsInLowPowerMode(true);
        EXPECT_EQ(PopupManager::IsShown(), step.expectNotice);
        EXPECT_EQ(Count("low_power_mode_enabled"), 1) << "the switch is reported in any case";
        EXPECT_TRUE(settings->lowPowerModeOn->ActiveSelf());
        EXPECT_FALSE(settings->lowPowerModeOff->ActiveSelf());
        if (PopupManager::IsShown())
        {
            EXPECT_TRUE(PopupManager::Current()->pause);
            EXPECT_EQ(PopupManager::Current()->title, "Low power");
            PopupManager::Close(step.answerNeverAgain);
        }
        // The first step gives false, as nobody refused yet. The second gives true through its
        // answer. The third gives true because no notice was expected, which means the earlier
        // refusal still holds.
        EXPECT_EQ(SettingsManager::IsLowPowerModeNoticeDisabled(),
                  step.answerNeverAgain || !step.expectNotice);
        // Low power must go off again, or the next step would set a mode that is already on and
        // nothing would change.
        FPSProfiler::SetIsInLowPowerMode(false);
        EXPECT_TRUE(settings->lowPowerModeOff->ActiveSelf());
    }
}

// A choice made by the player differs from a switch by the device: the mode and the indicator
// change in the same way, but no notice opens and no event is reported.
TEST_F(SettingsScreen, ChoosingAlwaysSwitchesLowPowerOnWithoutANotice)
{
    Build();
    Open();
    settings->lowPowerModeDropdown->SetValue(static_cast<int>(LowPowerModeSetting::Always));
    EXPECT_TRUE(FPSProfiler::IsInLowPowerMode());
    EXPECT_EQ(FPSProfiler::LowPowerMode(), LowPowerModeSetting::Always);
    EXPECT_FALSE(PopupManager::IsShown());
    EXPECT_EQ(Count("low_power_mode_enabled"), 0);
    EXPECT_TRUE(settings->lowPowerModeOn->ActiveSelf());
    // Never takes effect at once as well and ends a low-power mode that is already running.
    settings->lowPowerModeDropdown->SetValue(static_cast<int>(LowPowerModeSetting::Never));
    EXPECT_FALSE(FPSProfiler::IsInLowPowerMode());
}

TEST_F(SettingsScreen, OpeningWhileLowPowerIsAlreadyOnShowsTheIndicatorWithoutANotice)
{
    Build();
    FPSProfiler::SetIsInLowPowerMode(true);
    // Drops any notice the switch itself may have raised, so that one seen later could only come
    // from opening the screen.
    PopupManager::Reset();
    Open();
    EXPECT_TRUE(settings->lowPowerModeOn->ActiveSelf());
    EXPECT_FALSE(PopupManager::IsShown());
}

TEST_F(SettingsScreen, BackLeavesTheCreditsFirstThenClosesTheScreen)
{
    Build();
    Open();
    ASSERT_TRUE(settings->IsShown());
    // Held by reference, so the search at the end of the test sees the list as it is by then.
    const auto& stack = AndroidBackButtonManager::RegisteredConsumers();
    ASSERT_FALSE(stack.empty());
    // The last registered consumer is the one on top, so an open screen has to sit at the back of
    // the list.
    EXPECT_EQ(stack.back(), settings);
    settings->OnCreditsButtonClicked();
    Frames(15);
    EXPECT_TRUE(settings->inCredits);
    EXPECT_EQ(settings->creditsContainerCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(Profile().IsAchievementUnlocked("credits")) << "reading the credits is an achievement";
    EXPECT_FALSE(settings->optionCanvasGroup->blocksRaycasts) << "the faded options take no press";

    // True means the press was used up. The first press only leaves the credits; the screen stays
    // shown and needs a second press to close.
    EXPECT_TRUE(settings->HandleAndroidBackButtonPressed());
    Frames(15);
    EXPECT_FALSE(settings->inCredits);
    EXPECT_TRUE(settings->IsShown());
    EXPECT_EQ(settings->settingsContainer->rect.anchoredPosition.x, 0.0f);
    EXPECT_TRUE(settings->HandleAndroidBackButtonPressed());
    Frames(15);
    EXPECT_FALSE(settings->IsShown());
    // A closed screen must also leave the list, or it would go on taking presses meant for
    // whatever lies below it.
    EXPECT_TRUE(std::find(stack.begin(), stack.end(), settings) == stack.end());
    EXPECT_EQ(settings->canvasGroup->alpha, 0.0f);
}

TEST_F(SettingsScreen, TheDoubleTapItemShowsOnceItsExplanationWasSeen)
{
    Build();
    Open();
    EXPECT_FALSE(settings->doubleTapItem->ActiveSelf());
    EXPECT_FALSE(settings->privacySettingsButton->ActiveSelf());
    // The tutorial is marked while the screen is hidden, and the next opening has to pick up the
    // change in the profile.
    settings->Hide();
    Frames(15);
    Profile().MaskTutorial("tutorial.double_tap.first");
    Open();
    EXPECT_TRUE(settings->doubleTapItem->ActiveSelf());
}

// Goes from English to Arabic to Thai and back to English, since each language changes something
// the next one must undo: the text direction, the place of the switches, the soft-hyphen rule.
TEST_F(SettingsScreen, ChoosingALanguageSwitchesTheScreenAtOnceAndIsKept)
{
    Build();
    Open();
    auto* item = Find<Brindell::Zintar2::App::SettingsItemLanguage>();
    ASSERT_NE(item, nullptr);
    const std::vector<Language> languages = I18n::LanguageProvider()->LanguagesInGame();
    // The dropdown works with positions in the provider's list, not with enum numbers. If Arabic
    // were absent, this would be the list's size, and the language check below would fail.
    const int arabic =
        static_cast<int>(std::find(languages.begin(), languages.end(), Language::AR) - languages.begin());
    EXPECT_EQ(item->dropdown->Value(), 0) << "English, first in the list";
    const std::size_t soundsPlayed = AudioManager::PlayedSounds().size();
    item->dropdown->SetValue(arabic);
    EXPECT_EQ(I18n::CurrentLanguage(), Language::AR);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("language", 0), static_cast<int>(Language::AR));
    EXPECT_EQ(AudioManager::PlayedSounds().size(), soundsPlayed + 1);
    EXPECT_TRUE(settings->title->isRightToLeftText) << "the labels were written again, right to left";
    EXPECT_TRUE(settings->soundsToggle->Element().rect.anchorMin.x == 0.0f)
        << "the switches moved to the left end";
    // The back button is the same on every screen in every language: top left, pointing left.
    ASSERT_NE(settings->backButton->panel, nullptr);
    const Engine::UI::UIElement& back = *settings->backButton->panel;
    // The parent holds the button's place and the panel holds its scale, so the corner and the
    // arrow's direction are checked on two different elements.
    ASSERT_NE(back.Parent(), nullptr);
    EXPECT_EQ(back.Parent()->rect.anchorMin.x, 0.0f) << "the back button left its corner";
    EXPECT_EQ(back.rect.localScale.x, 1.0f) << "the back arrow turned round";

    const int thai =
        static_cast<int>(std::find(languages.begin(), languages.end(), Language::TH) - languages.begin());
    item->OnLanguageChangeCallback(thai);
    EXPECT_FALSE(Brindell::Internationalization::RichTextLabelExtensions::ReplacesSoftHyphens());
    // Leaving Thai through an invalid index still has to do the full switch: the soft hyphens are
    // replaced again and the title reads left to right.
    item->OnLanguageChangeCallback(99);
    EXPECT_EQ(I18n::CurrentLanguage(), Language::EN) << "an index outside the list is the default language";
    EXPECT_TRUE(Brindell::Internationalization::RichTextLabelExtensions::ReplacesSoftHyphens());
    EXPECT_FALSE(settings->title->isRightToLeftText);
}

TEST_F(SettingsScreen, TheKeysMoveBetweenTheItemsAndPressTheFocusedOne)
{
    Build();
    Open();
    auto* keys = Find<Brindell::Zintar2::App::SettingsKeyboardNavigation>();
    ASSERT_NE(keys, nullptr);
    // Nothing has the focus at first, so one step forward lands on item 0 and not on item 1. Two
    // more steps reach the colour-blind row.
    keys->MoveFocus(1);
    EXPECT_EQ(keys->FocusedIndex(), 0);
    keys->MoveFocus(1);
    keys->MoveFocus(1);
    EXPECT_EQ(keys->items[static_cast<std::size_t>(keys->FocusedIndex())].toggle, settings->colorblindToggle);
    keys->PressFocused();
    EXPECT_TRUE(SettingsManager::IsColorblindModeActivated());
    // The double-tap row is hidden: the next item is the low-power list, stepped by the side keys.
    keys->MoveFocus(1);
    EXPECT_EQ(keys->items[static_cast<std::size_t>(keys->FocusedIndex())].dropdown,
              settings->lowPowerModeDropdown);
    // One step from the default Auto gives Never, and it is applied at once although the list was
    // not opened.
    keys->StepFocused(1);
    EXPECT_EQ(FPSProfiler::LowPowerMode(), LowPowerModeSetting::Never);
    // On a dropdown, pressing opens the list instead of flipping a value. One highlight further on
    // is Always, and submitting it both applies the choice and closes the list.
    keys->PressFocused();
    EXPECT_TRUE(settings->lowPowerModeDropdown->IsExpanded());
    settings->lowPowerModeDropdown->MoveHighlight(1);
    settings->lowPowerModeDropdown->SubmitHighlight();
    EXPECT_EQ(FPSProfiler::LowPowerMode(), LowPowerModeSetting::Always);
    EXPECT_FALSE(settings->lowPowerModeDropdown->IsExpanded());
    // More steps than are needed to get to the bottom: the focus has to end on the last visible
    // row.
    for (int step = 0; step < 10; ++step)
        keys->MoveFocus(1);
    EXPECT_EQ(keys->items[static_cast<std::size_t>(keys->FocusedIndex())].row->name, "Credits")
        << "the last item shown; the privacy row stays hidden";
}
} // namespace
