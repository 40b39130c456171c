/*
 * Announces a newly unlocked level in a timed popup and reports how the player left it. Show
 * resets the view, tints it with the track's colour and plays one sequence: the panel grows in,
 * then the texts and the opened lock appear, then the buttons start to answer. A button press
 * marks the popup as answered and starts Hide, whose closing callback frees the blur and runs
 * whatever endCallback holds by then. Opening and closing share animateSequence, so starting one
 * kills the other.
 */
#include "game/play/results/UnlockPopup.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/KawaseBlurManager.h"
#include "game/frontend/results/MenuTheme.h"
#include "game/frontend/results/ResultsArt.h"
#include "game/frontend/results/ScreenButton.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"

namespace Brindell::Zintar2::Game::Unlock
{

using Engine::Ease;
using FrontEnd::ViewTweens;
using Internationalization::I18n;

namespace
{
void SetInteractable(Engine::UI::Button* _button, bool _interactable)
{
    if (_button != nullptr)
        _button->interactable = _interactable;
}

// The settings' picture of that name, or the screens' own drawing when the settings name none.
std::optional<Engine::UI::Sprite> SettingsSprite(const char* _spriteId, const char* _fallback)
{
    // The fallback also serves when the settings do name a picture but ResultsArt finds none under
    // that name.
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    const std::string* name = settings != nullptr ? settings->GetSprite(_spriteId) : nullptr;
    if (name != nullptr && !name->empty())
        if (std::optional<Engine::UI::Sprite> sprite = FrontEnd::ResultsArt::Find(*name))
            return sprite;
    return FrontEnd::ResultsArt::Get(_fallback);
}
} // namespace

void UnlockPopup::Start()
{
    Reset();
}

void UnlockPopup::OnDestroy()
{
    // The sequence's callbacks capture this, so they must not outlive the component. The blur
    // registration is dropped here too, because a popup destroyed while open never reaches the
    // closing callback that normally releases it.
    animateSequence.Kill();
    App::KawaseBlurManager::UnregisterConsumer(this);
}

void UnlockPopup::SetUnlocked(bool _unlocked)
{
    unlocked = _unlocked;
    if (setLockUnlocked)
        setLockUnlocked(_unlocked);
}

void UnlockPopup::Reset()
{
    // The stored callback is dropped without being run, so Show has to call Reset before it stores
    // the new one.
    endCallback = nullptr;
    open = false;
    ViewTweens::SetGroup(mainContainer, 0.0f, false, false);
    ViewTweens::SetAlpha(circus, 0.0f);
    ViewTweens::SetScale(ViewTweens::ElementOf(circus), 0.1f);
    ViewTweens::SetAlpha(cubeLevelImageContainer, 0.0f);
    ViewTweens::SetScale(ViewTweens::ElementOf(cubeLevelImageContainer), 0.5f);
    ViewTweens::Hide(gotToUnlockButtonControl, 0.0f, true);
    ViewTweens::Hide(congratsText, 0.0f, true);
    ViewTweens::Hide(unlockInfo, 0.0f, true);
    ViewTweens::Hide(unlockLevelName, 0.0f, true);
    ViewTweens::SetAlpha(noNotNowButtonGroup, 0.0f);
    ViewTweens::SetAlpha(iconContainer, 0.0f);
    SetInteractable(gotToUnlockButton, false);
    SetInteractable(noNotNowButton, false);
    SetUnlocked(false);
    // Hide leaves the lock inactive once closed; without this, a second showing would have no
    // lock.
    ViewTweens::SetActive(lockAnimator, true);
}

void UnlockPopup::Show(const Definitions::LevelDefinition& _unlockedLevelDefinition,
                       std::function<void()> _callback)
{
    const Definitions::WorldDefinition* world = _unlockedLevelDefinition.World();
    const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    const Definitions::ThemeDefinition* trackTheme = track != nullptr ? track->Theme() : nullptr;
    // A missing track is tolerated: the default colour below applies, and the empty track id later
    // matches neither branch, so texts and icon keep what they held.
    if (track == nullptr)
        Engine::Log::Warning("UnlockPopup.Show: level " + _unlockedLevelDefinition.Id() +
                             " has no world or track; the popup shows it without its track");
    // Only the address is kept, and it is read again during the animation and after closing, so
    // the definition must outlive the popup's use of it.
    unlockedLevelDefinition = &_unlockedLevelDefinition;

    const Engine::Color primary =
        trackTheme != nullptr ? trackTheme->PrimaryColor() : Engine::Color{0.3f, 0.5f, 0.9f, 1.0f};
    if (colorBackground != nullptr)
    {
        const Definitions::ThemeDefinition* current = FrontEnd::MenuTheme::Current();
        const Engine::Color plain =
            current != nullptr ? current->PlainButtonColor() : Engine::Color{0.1f, 0.1f, 0.14f, 1.0f};
        // The backdrop's alpha belongs to SetBlurContainerVisible, so it is saved around the
        // colour product, which would otherwise overwrite it.
        const float veil = colorBackground->color.a;
        colorBackground->color = plain * primary;
        colorBackground->color.a = veil;
    }
    App::KawaseBlurManager::RegisterConsumer(this);
    Reset();
    open = true;
    answered = false;
    endCallback = std::move(_callback);
    // A quarter of the track colour with its alpha untouched: the default 0.3, 0.5, 0.9 gives
    // 0.075, 0.125, 0.225.
    if (cubeLevelImage != nullptr)
        cubeLevelImage->color = {primary.r * 0.25f, primary.g * 0.25f, primary.b * 0.25f, primary.a};

    animateSequence.Kill();
    animateSequence = Engine::Tweens::NewSequence();
    if (mainContainer != nullptr)
    {
        // The container catches pointer input from the first frame but becomes interactable only
        // at 0.5 s, so early clicks neither reach what lies behind nor press a button.
        mainContainer->blocksRaycasts = true;
        mainContainer->alpha = 1.0f;
    }
    ViewTweens::SetAlpha(circus, 1.0f);
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(
        0.0f, ViewTweens::Scale(ViewTweens::ElementOf(circus), 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f,
                           ViewTweens::Fade(cubeLevelImageContainer, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f,
                           ViewTweens::Scale(ViewTweens::ElementOf(cubeLevelImageContainer), 1.0f, 0.25f)
                               .SetEase(Ease::OutQuad));
    const std::string trackId = track != nullptr ? track->GameId() : std::string();
    // Runs as the 0.25 s entrance ends. The extra track is announced by its world's name and the
    // challenge track by the level's own name; texts are set before they are shown.
    animateSequence.InsertCallback(
        0.25f,
        [this, trackId, world]
        {
            ViewTweens::Show(congratsText);
            if (trackId == "ExtraTrack")
            {
                if (unlockInfo != nullptr)
                    unlockInfo->Text(I18n::Tr("unlock.description.extra.text"));
                if (unlockLevelName != nullptr && world != nullptr)
                    unlockLevelName->Text(I18n::Tr(world->I18nKey()));
                if (icon != nullptr)
                    icon->sprite = SettingsSprite("extraUnlock", "twist_twist");
            }
            else if (trackId == "ChallengeTrack")
            {
                if (unlockInfo != nullptr)
                    unlockInfo->Text(I18n::Tr("unlock.description.challenge.text"));
                if (unlockLevelName != nullptr && unlockedLevelDefinition != nullptr)
                    unlockLevelName->Text(I18n::Tr(unlockedLevelDefinition->I18nKey()));
                if (icon != nullptr)
                    icon->sprite = SettingsSprite("challengeUnlock", "star");
            }
            ViewTweens::Show(unlockInfo);
            ViewTweens::Show(unlockLevelName);
            SetUnlocked(true);
            App::AudioManager::PlaySound(App::Sound::CubeUnlock);
        });
    // The buttons wait until 0.5 s, a quarter second after the texts, so a hurried press cannot
    // dismiss the popup unread; the click handlers test the same interactable flags.
    animateSequence.InsertCallback(0.5f,
                                   [this]
                                   {
                                       ViewTweens::Show(gotToUnlockButtonControl);
                                       SetInteractable(gotToUnlockButton, true);
                                       if (mainContainer != nullptr)
                                           mainContainer->interactable = true;
                                       SetInteractable(noNotNowButton, true);
                                       if (auto* focusable =
                                               dynamic_cast<FrontEnd::ScreenButton*>(gotToUnlockButton))
                                           focusable->Focus();
                                   });
    animateSequence.Insert(0.5f, ViewTweens::Fade(noNotNowButtonGroup, 1.0f, 0.25f));
    animateSequence.Insert(0.5f, ViewTweens::Fade(iconContainer, 1.0f, 0.25f));
    animateSequence.SetLink(this);
}

void UnlockPopup::Hide()
{
    animateSequence.Kill();
    animateSequence = Engine::Tweens::NewSequence();
    ViewTweens::Hide(gotToUnlockButtonControl);
    ViewTweens::Hide(congratsText);
    ViewTweens::Hide(unlockInfo);
    ViewTweens::Hide(unlockLevelName);
    // Switched off at once, not when the fade ends, so the closing popup takes no further press.
    SetInteractable(gotToUnlockButton, false);
    SetInteractable(noNotNowButton, false);
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 0.0f, 0.25f));
    animateSequence.Insert(0.0f, ViewTweens::Fade(cubeLevelImageContainer, 0.0f, 0.25f));
    animateSequence.Insert(0.0f, ViewTweens::Scale(ViewTweens::ElementOf(circus), 0.1f, 0.25f));
    // Appended after the 0.25 s fades, so the view is cleared only once it is invisible.
    animateSequence.AppendCallback(
        [this]
        {
            ViewTweens::SetGroup(mainContainer, 0.0f, false, false);
            App::KawaseBlurManager::UnregisterConsumer(this);
            SetUnlocked(false);
            ViewTweens::SetActive(lockAnimator, false);
            open = false;
            // The callback is moved out and open cleared before the call, so the callback may
            // itself call Show: the new callback it stores is not lost, and the running one is not
            // destroyed by Reset.
            std::function<void()> end = std::exchange(endCallback, nullptr);
            if (end)
                end();
        });
    animateSequence.SetLink(this);
}

void UnlockPopup::OnNoNotNowButtonClickedCallback()
{
    // answered is cleared only by Show, so one showing accepts a single answer from either button.
    if (!open || answered || (noNotNowButton != nullptr && !noNotNowButton->interactable))
        return;
    answered = true;
    animateSequence.Kill();
    Hide();
}

void UnlockPopup::OnGoToItButtonClickedCallback()
{
    if (!open || answered || (gotToUnlockButton != nullptr && !gotToUnlockButton->interactable))
        return;
    answered = true;
    animateSequence.Kill();
    Hide();
    const Definitions::LevelDefinition* level = unlockedLevelDefinition;
    // Set after Hide, yet in time, since Hide reads endCallback only when its animation finishes.
    // It replaces the callback given to Show, so on this path the event is raised instead. The
    // level is captured by value, so a later Show cannot change which one is reported.
    endCallback = [this, level]
    {
        if (level != nullptr)
            OnGoToItClicked.Raise(*level);
    };
}

void UnlockPopup::SetBlurContainerVisible(bool _visible)
{
    ViewTweens::SetActive(blurBackground, _visible);
    // The tint has one opacity over the blurred picture and another when it must cover the scene
    // alone; Show keeps whichever was set last.
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

} // namespace Brindell::Zintar2::Game::Unlock
