/*
 * Takes the player from the landing screen into the menu or the tutorial. Hide slides the
 * landing's elements away in hideSequence. A player who has seen the tutorial then gets a fade
 * while the menu goes to the levels; a new one travels to the game section first, and the fade
 * follows in fadeSequence. Both ways end in Deactivate, as does LeaveAtOnce, which skips the
 * animation. The leaving flag lets Hide run only once, and gone marks that the landing has been
 * put away.
 */
#include "game/frontend/LandingManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/MaingroundManager.h"
#include "game/play/tutorial/TutorialManager.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// The tween holds the raw element pointer and uses it on each step, so it must be killed before
// the element goes.
Engine::Tween MoveTo(Engine::UI::UIElement* _element, glm::vec2 _position, float _duration)
{
    return Engine::Tweens::To<glm::vec2>(
        [_element] { return _element->rect.anchoredPosition; },
        [_element](glm::vec2 _value) { _element->rect.anchoredPosition = _value; }, _position, _duration);
}

Engine::Tween FadeTo(Engine::UI::CanvasGroup* _group, float _alpha, float _duration)
{
    return Engine::Tweens::To<float>([_group] { return _group->alpha; },
                                     [_group](float _value) { _group->alpha = _value; }, _alpha, _duration);
}
} // namespace

void LandingManager::Start()
{
    if (messageText != nullptr)
        messageText->Element().SetActive(false);
    if (versionNumber != nullptr)
        versionNumber->SetText(version);
}

void LandingManager::OnDestroy()
{
    // Both sequences have callbacks that capture this, so neither may run on after the component
    // is destroyed.
    hideSequence.Kill();
    fadeSequence.Kill();
}

void LandingManager::ShowWaitMessage()
{
    if (gone)
        return;
    if (playButton != nullptr)
        playButton->SetActive(false);
    if (messageText != nullptr)
    {
        messageText->Element().SetActive(true);
        Internationalization::RichTextLabelExtensions::SetLocalizedText(
            *messageText, Internationalization::I18n::Tr("landing.message.pleaseWait"));
    }
}

void LandingManager::Hide()
{
    // The landing leaves once: a second press while it slides away does nothing.
    if (leaving)
        return;
    leaving = true;
    // The consent flow may start its check long after the landing has gone, or never.
    if (onceStartingRegionCheck)
        onceStartingRegionCheck(
            [life = Engine::ObjectRef<LandingManager>(this)]
            {
                // The reference is tested because the landing may be destroyed by the time the
                // check starts.
                if (life)
                    life->ShowWaitMessage();
            });
    ContinueToTutorialOrGame();
}

// Cuts short a departure already under way, as it tests gone and not leaving. It neither changes
// section nor starts the tutorial.
void LandingManager::LeaveAtOnce()
{
    if (gone)
        return;
    leaving = true;
    hideSequence.Kill();
    fadeSequence.Kill();
    if (initializeSocial)
        initializeSocial();
    Deactivate();
}

void LandingManager::ContinueToTutorialOrGame()
{
    if (initializeSocial)
        initializeSocial();
    const bool useTutorial = !Tutorial::TutorialManager::HasSeenTutorial();
    // The height is converted to the root's own units: 960 in the world at scale 0.5 gives 1920.
    // The small floor keeps a zero scale from dividing by zero.
    const float height =
        root != nullptr ? root->WorldRect().size.y / std::max(root->WorldScale().y, 1e-6f) : 1920.0f;
    hideSequence = Engine::Tweens::NewSequence();
    // Every slide is inserted at time 0, so they all run together. With a height of 1920 the logo
    // ends at y 960 and the play button at -960.
    if (logo != nullptr)
        hideSequence.Insert(0.0f, MoveTo(logo, {0.0f, height * 0.5f}, SLIDE_DURATION));
    if (playButton != nullptr)
        hideSequence.Insert(0.0f, MoveTo(playButton, {0.0f, -height * 0.5f}, SLIDE_DURATION));
    if (versionNumber != nullptr)
        hideSequence.Insert(0.0f, MoveTo(&versionNumber->Element(), {0.0f, -60.0f}, SLIDE_DURATION));
    if (settingsButton != nullptr)
        hideSequence.Insert(0.0f,
                            MoveTo(settingsButton, {settingsButton->rect.anchoredPosition.x, -height * 0.5f},
                                   SLIDE_DURATION));
    // The slides alone set the sequence's length; a scene without them still waits as long.
    if (logo == nullptr && playButton == nullptr && versionNumber == nullptr)
        hideSequence.AppendInterval(SLIDE_DURATION);
    if (!useTutorial)
    {
        if (background != nullptr)
            hideSequence.Append(FadeTo(background, 0.0f, FADE_DURATION));
        else
            hideSequence.AppendInterval(FADE_DURATION);
        // This is called while the sequence is being set up, not when it completes, so the menu is
        // sent to the levels before the slides and fade have played.
        if (maingroundManager != nullptr)
            maingroundManager->GoToLevels();
        hideSequence.OnComplete([this] { Deactivate(); });
    }
    else
        hideSequence.OnComplete(
            [this]
            {
                // The order matters here: the tutorial starts after the travel and before the
                // background begins to fade. The fade needs a sequence of its own because
                // hideSequence has already completed by then.
                auto afterTravel = [this]
                {
                    Tutorial::TutorialManager::StartTutorial();
                    fadeSequence = Engine::Tweens::NewSequence();
                    if (background != nullptr)
                        fadeSequence.Append(FadeTo(background, 0.0f, FADE_DURATION));
                    else
                        fadeSequence.AppendInterval(FADE_DURATION);
                    fadeSequence.OnComplete([this] { Deactivate(); }).SetLink(this);
                };
                // With no manager to travel with, the tutorial still starts, directly.
                if (maingroundManager != nullptr)
                    maingroundManager->GoToSection(Section::game, true, afterTravel);
                else
                    afterTravel();
            });
    hideSequence.SetLink(this);
}

void LandingManager::Deactivate()
{
    // Once this is set, a late ShowWaitMessage or a second LeaveAtOnce does nothing.
    gone = true;
    if (root != nullptr)
        root->SetActive(false);
    // The delayed call captures nothing of the landing, so it does not depend on the object
    // switched off below.
    Engine::Tweens::DelayedCall(
        PROFILER_DELAY, [] { Platforms::FPSProfiler::StartLowPowerModeProfiling(); }, true);
    GetGameObject().SetActive(false);
}

} // namespace Brindell::Zintar2::FrontEnd
