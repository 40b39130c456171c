/*
 * Runs the gold cube announcement as one tween sequence that opens the screen, then waits for a
 * tap, then fades it out. Show resets the views and plays the opening, and its last callback makes
 * the tap button interactable. That flag is the gate which both the tap and the back key check
 * through IsWaitingForTap. The first accepted answer closes the gate, starts Hide and raises one
 * of two events, depending on the improvements stored by Show.
 */
#include "game/play/results/GoldCubeScreenManager.h"

#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/tween/Tweens.h"
#include "game/app/KawaseBlurManager.h"
#include "game/frontend/results/ScreenButton.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/profile/LevelProgressionImprovements.h"

namespace Brindell::Zintar2::Game
{

using Engine::Ease;
using FrontEnd::ViewTweens;

void GoldCubeScreenManager::Start()
{
    Reset();
}

void GoldCubeScreenManager::OnDestroy()
{
    // The sequence goes first because its callbacks capture this, and both managers hold this
    // object as a consumer until it is unregistered.
    animateSequence.Kill();
    App::KawaseBlurManager::UnregisterConsumer(this);
    Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
}

// Puts the views alone into their starting state. It leaves the running sequence and both
// registrations as they are, so the callers deal with those.
void GoldCubeScreenManager::Reset()
{
    ViewTweens::SetAlpha(bigCube, 0.0f);
    ViewTweens::SetScale(ViewTweens::ElementOf(bigCube), 0.1f);
    ViewTweens::SetAlpha(circus, 0.0f);
    ViewTweens::SetScale(ViewTweens::ElementOf(circus), 0.1f);
    ViewTweens::Hide(congratsText, 0.0f, true);
    ViewTweens::Hide(winText1, 0.0f, true);
    ViewTweens::Hide(winText2, 0.0f, true);
    ViewTweens::SetGraphicAlpha(tapAnyWhereText, 0.0f);
    ViewTweens::SetAlpha(background, 0.0f);
    if (mainContainer != nullptr)
    {
        mainContainer->blocksRaycasts = false;
        mainContainer->alpha = 0.0f;
    }
    if (tapAnywhereButton != nullptr)
        tapAnywhereButton->interactable = false;
}

void GoldCubeScreenManager::Show(const VictoryOutcome& _victoryOutcome)
{
    victoryOutcome = _victoryOutcome;
    Reset();
    App::KawaseBlurManager::RegisterConsumer(this);
    // A fade-out still running from Hide must not reach its last callback, which would unregister
    // the blur and make the container transparent under the new announcement.
    animateSequence.Kill();
    animateSequence = Engine::Tweens::NewSequence();
    if (mainContainer != nullptr)
    {
        mainContainer->blocksRaycasts = true;
        mainContainer->alpha = 1.0f;
    }
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f, ViewTweens::Fade(circus, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(
        0.0f, ViewTweens::Scale(ViewTweens::ElementOf(circus), 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(0.0f, ViewTweens::Fade(bigCube, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.Insert(
        0.0f, ViewTweens::Scale(ViewTweens::ElementOf(bigCube), 1.0f, 0.25f).SetEase(Ease::OutQuad));
    // The texts start once the cube and rays have finished their 0.25 s fade. They run on their
    // own controls, so the sequence does not wait for them.
    animateSequence.InsertCallback(0.25f,
                                   [this]
                                   {
                                       ViewTweens::Show(congratsText);
                                       ViewTweens::Show(winText1);
                                       ViewTweens::Show(winText2);
                                   });
    animateSequence.Insert(0.5f,
                           ViewTweens::FadeGraphic(tapAnyWhereText, 1.0f, 0.25f).SetEase(Ease::OutQuad));
    // Appended behind the latest insert, so it runs at 0.5 + 0.25 = 0.75 s. Until then a tap does
    // nothing, and the back key is not registered by this opening.
    animateSequence.AppendCallback(
        [this]
        {
            Platforms::AndroidBackButtonManager::RegisterConsumer(this);
            if (tapAnywhereButton != nullptr)
                tapAnywhereButton->interactable = true;
            if (auto* focusable = dynamic_cast<FrontEnd::ScreenButton*>(tapAnywhereButton))
                focusable->Focus();
            if (mainContainer != nullptr)
                mainContainer->interactable = true;
        });
    animateSequence.SetLink(this);
}

void GoldCubeScreenManager::OnTapAnywhereCallback()
{
    if (!IsWaitingForTap())
        return;
    // Closes the gate before anything else, so a second tap or a back key during the fade-out is
    // turned away. The button cannot be null here, since IsWaitingForTap has checked it.
    tapAnywhereButton->interactable = false;
    // Either improvement leads to the diamonds. With neither, the screen just reports its end.
    if (SaveSystem::HasImprovement(victoryOutcome.improvements,
                                   SaveSystem::LevelProgressionImprovements::Gold) ||
        SaveSystem::HasImprovement(victoryOutcome.improvements,
                                   SaveSystem::LevelProgressionImprovements::Stars))
        HideForDiamonds();
    else
        HideWithoutDiamonds();
}

// The event goes out as soon as the fade-out has started, so its listeners run while this screen
// is still visible for another 0.25 s.
void GoldCubeScreenManager::HideForDiamonds()
{
    Hide();
    OnDiamondsRequested.Raise(victoryOutcome.diamonds, FrontEnd::CommitType::Level);
}

void GoldCubeScreenManager::HideWithoutDiamonds()
{
    Hide();
    OnGoldCubeEnded.Raise();
}

// The container keeps blocking raycasts until the fade ends, so that taps do not reach what lies
// beneath. The blur and the back key are given up in that same last step.
void GoldCubeScreenManager::Hide()
{
    animateSequence.Kill();
    animateSequence = Engine::Tweens::NewSequence();
    ViewTweens::Hide(congratsText);
    ViewTweens::Hide(winText1);
    ViewTweens::Hide(winText2);
    animateSequence.Insert(0.0f, ViewTweens::Fade(bigCube, 0.0f, 0.25f).SetEase(Ease::InQuad));
    animateSequence.Insert(0.0f, ViewTweens::Fade(circus, 0.0f, 0.25f).SetEase(Ease::InQuad));
    animateSequence.Insert(0.0f, ViewTweens::FadeGraphic(tapAnyWhereText, 0.0f, 0.25f).SetEase(Ease::InQuad));
    animateSequence.Insert(0.0f, ViewTweens::Fade(background, 0.0f, 0.25f).SetEase(Ease::OutQuad));
    animateSequence.AppendCallback(
        [this]
        {
            App::KawaseBlurManager::UnregisterConsumer(this);
            Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
            if (mainContainer != nullptr)
            {
                mainContainer->alpha = 0.0f;
                mainContainer->blocksRaycasts = false;
            }
        });
    animateSequence.SetLink(this);
}

// The colour layer makes up for a missing blur: with the default values its alpha is 0.5 over the
// blur and 0.85 without it.
void GoldCubeScreenManager::SetBlurContainerVisible(bool _visible)
{
    ViewTweens::SetActive(blurBackground, _visible);
    if (colorBackground != nullptr)
        colorBackground->color.a = _visible ? alphaWithBlur : alphaWithoutBlur;
}

// Returning false reports the key as not handled. This happens during the fade-out, while the
// screen is still registered but no longer waits.
bool GoldCubeScreenManager::HandleAndroidBackButtonPressed()
{
    if (!IsWaitingForTap())
        return false;
    OnTapAnywhereCallback();
    return true;
}

} // namespace Brindell::Zintar2::Game
