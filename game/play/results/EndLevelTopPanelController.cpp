/*
 * Opens and closes a banner with one sequence of overlapping tweens. Show puts each piece in its
 * closed state, hides the star bar's timer and room text, then widens the strip and fades in the
 * message; Hide runs the steps the other way round and gives the texts back. Both replace
 * visibilitySequence, so a new call cuts off the one still playing.
 */
#include "game/play/results/EndLevelTopPanelController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/app/AudioManager.h"
#include "game/frontend/results/ViewTweens.h"
#include "game/play/cube/StarStepCounter.h"

namespace Brindell::Zintar2::Game
{

using FrontEnd::ViewTweens;

void EndLevelTopPanelController::Start()
{
    Reset();
}

void EndLevelTopPanelController::OnDestroy()
{
    CleanVisibilitySequence();
}

// A negative openWidth means not computed yet. A canvas 1080 wide with margins of 17 gives 1080 -
// 34 = 1046; referenceWidth counts only when no canvas is found. Changes to offsetX after the
// first call have no effect.
float EndLevelTopPanelController::OpenWidth()
{
    if (openWidth < 0.0f)
    {
        float reference = referenceWidth;
        if (topContainerRect != nullptr)
            if (const Engine::UI::Canvas* canvas = topContainerRect->OwnerCanvas())
                reference = canvas->referenceResolution.x;
        openWidth = reference - 2.0f * offsetX;
    }
    return openWidth;
}

void EndLevelTopPanelController::CleanVisibilitySequence()
{
    if (visibilitySequence.IsActive())
        visibilitySequence.Kill();
    visibilitySequence = {};
}

// Sets the closed state but does not stop a running sequence, which could write over it; Hide
// therefore kills the sequence first.
void EndLevelTopPanelController::Reset()
{
    ViewTweens::SetAlpha(topContainer, 0.0f);
    if (topContainerRect != nullptr)
        topContainerRect->rect.sizeDelta = {CLOSED_SIZE, CLOSED_SIZE};
    ViewTweens::SetGraphicAlpha(panelMessage, 0.0f);
    ViewTweens::SetAlpha(blackBackground, 0.0f);
    if (stepCounter != nullptr)
        stepCounter->ShowExtraInfo();
}

float EndLevelTopPanelController::Show(bool _isSuccess, float _delay)
{
    Reset();
    // Has to follow Reset, which ends by showing the extra information again.
    if (stepCounter != nullptr)
        stepCounter->HideExtraInfo();
    if (panelMessageText != nullptr)
        // Only the continue offer opens the banner: a lost attempt is not over until the player says so.
        panelMessageText->UpdateKey(_isSuccess ? "game.victory.completed.text"
                                               : "game.gameover.continue.banner");
    CleanVisibilitySequence();
    visibilitySequence = Engine::Tweens::NewSequence();
    visibilitySequence.Insert(_delay, ViewTweens::Size(topContainerRect, {OpenWidth(), CLOSED_SIZE}, 0.25f)
                                          .SetEase(Engine::Ease::OutBack, 0.8f));
    visibilitySequence.Insert(_delay, ViewTweens::Fade(topContainer, 1.0f, 0.25f));
    visibilitySequence.Insert(_delay, ViewTweens::Fade(blackBackground, 1.0f, 0.25f));
    visibilitySequence.Insert(_delay + 0.25f, ViewTweens::FadeGraphic(panelMessage, 1.0f, 0.15f));
    if (_isSuccess)
        visibilitySequence.InsertCallback(_delay + 0.25f,
                                          []
                                          {
                                              App::AudioManager::PlaySound(App::Sound::GiftOpen);
                                              App::AudioManager::PlaySound(App::Sound::CubeUnlock);
                                          });
    visibilitySequence.SetLink(this);
    // The message starts at 0.25 and takes 0.15, so everything is open 0.4 after the delay. The
    // delay is part of the result, and GameOverManager times its own steps from it.
    return _delay + 0.4f;
}

void EndLevelTopPanelController::Hide(float _delay, bool _instant)
{
    if (_instant)
    {
        CleanVisibilitySequence();
        Reset();
        return;
    }
    CleanVisibilitySequence();
    visibilitySequence = Engine::Tweens::NewSequence();
    visibilitySequence.Insert(_delay, ViewTweens::FadeGraphic(panelMessage, 0.0f, 0.15f));
    visibilitySequence.Insert(_delay + 0.15f,
                              ViewTweens::Size(topContainerRect, {CLOSED_SIZE, CLOSED_SIZE}, 0.25f));
    visibilitySequence.Insert(_delay + 0.15f, ViewTweens::Fade(topContainer, 0.0f, 0.25f));
    visibilitySequence.Insert(_delay + 0.15f, ViewTweens::Fade(blackBackground, 0.0f, 0.25f));
    // Appended after the last tween, at _delay + 0.4, so the star bar's texts return once the
    // banner has faded out.
    visibilitySequence.AppendCallback(
        [this]
        {
            if (stepCounter != nullptr)
                stepCounter->ShowExtraInfo();
        });
    visibilitySequence.SetLink(this);
}

} // namespace Brindell::Zintar2::Game
