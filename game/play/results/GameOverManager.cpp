/*
 * Runs the offer to continue at the end of an attempt, up to either OnContinue or OnGameOver.
 * ShowContinue resets everything, chooses the texts and brings the controls to life in stages; an
 * answer then hides the offer, and its outcome follows when the hiding has finished. The flags
 * offering and answered let one answer through per offer, from a button or the Android back
 * button. Opening and closing share animateSequence, so each path kills it before going on.
 */
#include "game/play/results/GameOverManager.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/tween/Tweens.h"
#include "game/app/ads/AdManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/play/results/EndLevelTopPanelController.h"

#include <algorithm>
#include <limits>

namespace Brindell::Zintar2::Game
{

using FrontEnd::ViewTweens;

namespace
{
void SetButton(Engine::UI::Button* _button, bool _interactable)
{
    if (_button != nullptr)
        _button->interactable = _interactable;
}
} // namespace

GameOverManager::GameOverManager()
{
    // The advertising facade: on a desktop it is never initialised, so the continue goes on at once.
    adGate.hasRewardedAd = [] { return App::AdManager::HasAdAvailable(App::AdType::Rewarded); };
    adGate.continueAfterRewarded = [](bool _allowAds, std::function<void(bool)> _callback)
    {
        App::AdManager::ContinueAfterRewarded(_allowAds, App::AdType::Rewarded, App::AdPlacement::Continue,
                                              _callback);
    };
}

void GameOverManager::Start()
{
    Reset();
}

void GameOverManager::OnDestroy()
{
    animateSequence.Kill();
    // The manager is registered by its pointer, which must not stay there once the component is
    // gone.
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
}

bool GameOverManager::HandleAndroidBackButtonPressed()
{
    if (!offering)
        return false;
    // Before "No thanks" is live the press is kept from the menu behind, which would leave the level.
    OnNoThanksButtonClicked();
    return true;
}

std::array<int, 3> GameOverManager::Thresholds() const
{
    // A threshold the level does not give cannot be reached.
    std::array<int, 3> thresholds;
    thresholds.fill(std::numeric_limits<int>::max());
    // Copies at most three values: 10 and 20 alone give 10, 20 and the largest int.
    std::copy_n(starThresholds.begin(), std::min<std::size_t>(starThresholds.size(), 3), thresholds.begin());
    return thresholds;
}

void GameOverManager::SetLevelDefinition(const Definitions::LevelDefinition* _levelDefinition,
                                         std::vector<int> _starThresholds)
{
    levelDefinition = _levelDefinition;
    starThresholds = std::move(_starThresholds);
    if (refreshContinueButtonColors)
        refreshContinueButtonColors();
}

// Returns to the closed state without raising an event. The sequence goes first, as its pending
// callbacks would make the buttons live again.
void GameOverManager::Reset()
{
    animateSequence.Kill();
    offering = false;
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    ViewTweens::SetGroup(mainContainer, 0.0f, false, false);
    ViewTweens::Hide(gameOverText, 0.0f, true);
    ViewTweens::Hide(continueText, 0.0f, true);
    ViewTweens::Hide(continuePanel, 0.0f, true);
    ViewTweens::Hide(continueButtonControl, 0.0f, true);
    SetButton(continueButton, false);
    ViewTweens::SetGroup(noThanksButton, 0.0f, false, false);
    if (endLevelTopPanelController != nullptr)
        endLevelTopPanelController->Hide(0.0f, true);
}

// Sets isLevelCompleted and the texts, and tells whether the panel has anything to say. With
// thresholds 10, 20, 30, step 7 leaves 3 to complete the level and step 12 leaves 8 to star 2; at
// step 30 nothing remains, so the answer is false and the panel stays hidden.
bool GameOverManager::PrepareTexts(int _steps)
{
    const std::array<int, 3> thresholds = Thresholds();
    // Computed in long long because the first threshold may be the largest int, and taking a
    // negative step from it would overflow an int.
    const long long missing = static_cast<long long>(thresholds[0]) - _steps;
    isLevelCompleted = missing <= 0;
    if (!isLevelCompleted)
    {
        if (continuePanelText != nullptr)
            continuePanelText->UpdateKeyAndValues("game.gameover.remainingComplete.text",
                                                  {"STEPS", std::to_string(missing)});
        if (noThanksButtonText != nullptr)
            noThanksButtonText->UpdateKey("victory.money.nothanks.label");
        return true;
    }
    const int nextStar = _steps < thresholds[1] ? 2 : 3;
    const long long remaining =
        static_cast<long long>(nextStar == 2 ? thresholds[1] : thresholds[2]) - _steps;
    if (noThanksButtonText != nullptr)
        noThanksButtonText->UpdateKey("continue.nogonext.label");
    if (remaining <= 0)
        return false;
    if (continuePanelText != nullptr)
        continuePanelText->UpdateKeyAndValues(
            "game.gameover.remainingStars.text",
            {"STEPS", std::to_string(remaining), "STARS", std::to_string(nextStar)});
    return true;
}

void GameOverManager::ShowContinue(int _steps)
{
    Reset();
    steps = _steps;
    // The flags are set after Reset, which clears offering. This is where answered is cleared, so
    // each new offer can be answered once.
    offering = true;
    answered = false;
    Platforms::AndroidBackButtonManager::RegisterConsumer(this);
    animateSequence = Engine::Tweens::NewSequence();
    if (mainContainer != nullptr)
    {
        // Presses are blocked from what lies behind at once, while interactable stays off, as
        // Reset left it, until the continue button is live.
        mainContainer->blocksRaycasts = true;
        mainContainer->alpha = 1.0f;
    }
    const bool showPanel = PrepareTexts(_steps);
    // Without a banner, 0.4 stands for the time its opening would take, so the later steps keep
    // the same pace.
    const float opened = endLevelTopPanelController != nullptr
                             ? endLevelTopPanelController->Show(isLevelCompleted, 0.0f)
                             : 0.4f;
    OnContinueShown.Raise();

    // With opened at 0.4 the texts and the continue button appear at 0.65, the button goes live at
    // 0.9, and "No thanks" starts to fade in at 1.15 and goes live at 1.4.
    animateSequence.InsertCallback(opened + 0.25f,
                                   [this, showPanel]
                                   {
                                       ViewTweens::Show(continueText);
                                       if (showPanel)
                                           ViewTweens::Show(continuePanel);
                                       ViewTweens::Show(continueButtonControl);
                                   });
    animateSequence.InsertCallback(opened + 0.5f,
                                   [this]
                                   {
                                       SetButton(continueButton, true);
                                       if (mainContainer != nullptr)
                                           mainContainer->interactable = true;
                                   });
    animateSequence.Insert(opened + 0.75f, ViewTweens::Fade(noThanksButton, 1.0f, 0.25f));
    animateSequence.InsertCallback(opened + 1.0f,
                                   [this]
                                   {
                                       if (noThanksButton != nullptr)
                                       {
                                           noThanksButton->interactable = true;
                                           noThanksButton->blocksRaycasts = true;
                                       }
                                   });
    animateSequence.SetLink(this);
}

// Turns input off at once and returns the fade without storing it, so the caller can append what
// comes next. The main container keeps its alpha and goes on blocking raycasts.
Engine::Sequence GameOverManager::Hide()
{
    offering = false;
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    Engine::Sequence hiding = Engine::Tweens::NewSequence();
    if (endLevelTopPanelController != nullptr)
        endLevelTopPanelController->Hide(0.0f, false);
    SetButton(continueButton, false);
    if (mainContainer != nullptr)
        mainContainer->interactable = false;
    if (noThanksButton != nullptr)
    {
        noThanksButton->interactable = false;
        noThanksButton->blocksRaycasts = false;
    }
    ViewTweens::Hide(continueText);
    ViewTweens::Hide(continueButtonControl);
    ViewTweens::Hide(continuePanel);
    hiding.Insert(0.0f, ViewTweens::Fade(noThanksButton, 0.0f, 0.25f));
    hiding.SetLink(this);
    return hiding;
}

void GameOverManager::OnContinueButtonClicked()
{
    // One answer per offer, and none before the button is live.
    if (!offering || answered || (continueButton != nullptr && !continueButton->IsInteractable()))
        return;
    // Set before the advertisement is asked for, so a second click while it plays is refused. The
    // callback ignores the result it is given: the continue goes ahead either way.
    answered = true;
    animateSequence.Kill();
    // The continue is free: a rewarded advertisement only plays first when one is ready.
    adGate.ContinueAfterRewarded(adGate.HasRewardedAd(), [this](bool) { Continue(); });
}

void GameOverManager::Continue()
{
    animateSequence.Kill();
    animateSequence = Hide();
    // Raised from the end of the hiding sequence, so listeners are called when the offer has faded
    // out.
    animateSequence.AppendCallback([this] { OnContinue.Raise(); });
}

void GameOverManager::OnNoThanksButtonClicked()
{
    if (!offering || answered || (noThanksButton != nullptr && !noThanksButton->interactable))
        return;
    answered = true;
    animateSequence.Kill();
    animateSequence = Hide();
    // The value -2 stands for the step count that ShowContinue stored, which ShowGameOver then
    // puts in its place.
    animateSequence.AppendCallback([this] { ShowGameOver(-2); });
}

void GameOverManager::ShowGameOver(int _steps)
{
    if (_steps == -2)
        _steps = steps;
    steps = _steps;
    offering = false;
    if (mainContainer != nullptr)
    {
        mainContainer->alpha = 1.0f;
        mainContainer->interactable = false;
    }
    // Worked out again because this method can be called with a step count of its own, without an
    // offer before it. With no thresholds given, the first is the largest int and the attempt
    // counts as not completed.
    isLevelCompleted = static_cast<long long>(_steps) >= Thresholds()[0];
    if (!isLevelCompleted)
    {
        FrontEnd::UIElementsVisibilityManager::SetVisibilityFlag(FrontEnd::UIElements::MoneyCounter, true);
        ViewTweens::Show(gameOverText);
    }
    // Raised last, so listeners find the flags and the texts already in their final state.
    OnGameOver.Raise(isLevelCompleted, _steps);
}

// Relies on the isLevelCompleted left by the last ShowGameOver or PrepareTexts to choose between
// the home counter and the game-over text.
void GameOverManager::OnGameBack()
{
    if (isLevelCompleted)
    {
        ViewTweens::Show(playerStatsHomeCounter);
        return;
    }
    if (applyGameOverVisuals)
        applyGameOverVisuals();
    ViewTweens::Show(gameOverText);
}

// Leaves isLevelCompleted as it is, so OnGameBack can bring back the matching view.
void GameOverManager::OnGameLeft()
{
    ViewTweens::Hide(gameOverText);
}

} // namespace Brindell::Zintar2::Game
