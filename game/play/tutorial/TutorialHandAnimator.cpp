/*
 * Turns the time elapsed in a gesture into the look of the hand. A frame adds its time, raises the
 * touch, ends a state that has run its length, takes the waiting triggers and only then draws. The
 * drawing is worked out afresh from current, elapsed and notLeftTurn, so a restarted gesture needs
 * no clean-up of the last one. Control leaves through the exit hooks to the hand, and comes back
 * as a trigger.
 */
#include "game/play/tutorial/TutorialHandAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/play/tutorial/TutorialHand.h"

#include <algorithm>

namespace Brindell::Zintar2::Tutorial
{
namespace
{
// The parts of a gesture, in real seconds from the state's start.
constexpr float APPEARED = 0.15f;
constexpr float PRESS_START = 0.25f;
constexpr float SWIPE_END = 0.85f;
constexpr float TAP_RELEASE = 0.55f;
constexpr float RELEASE_SECONDS = 0.1f;
constexpr float FADE_START = 0.95f;
constexpr float RIPPLE_END = 0.8f;
constexpr float PRESSED_SCALE = 0.85f;

// Progress from _from to _to, held within 0 and 1; the two must differ, as their distance is the
// divisor. Share(0.325, 0.25, 0.4) is 0.075 / 0.15 = 0.5.
float Share(float _time, float _from, float _to)
{
    return std::clamp((_time - _from) / (_to - _from), 0.0f, 1.0f);
}

// Flattens both ends, so the finger starts and stops gently: 0.25 becomes 0.0625 * 2.5 = 0.156.
float Smooth(float _share)
{
    return _share * _share * (3.0f - 2.0f * _share);
}

constexpr std::array<glm::vec2, 3> NOT_LEFT = {glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 0.0f),
                                               glm::vec2(0.0f, -1.0f)};

const char* ArrowFor(glm::vec2 _direction)
{
    if (_direction.x < -0.5f)
        return "\xE2\x86\x90";
    if (_direction.x > 0.5f)
        return "\xE2\x86\x92";
    if (_direction.y > 0.5f)
        return "\xE2\x86\x91";
    if (_direction.y < -0.5f)
        return "\xE2\x86\x93";
    return "";
}
} // namespace

glm::vec2 TutorialHandAnimator::SwipeDirection() const
{
    if (!current)
        return glm::vec2(0.0f);
    switch (*current)
    {
    case TutorialHandAnimation::SwipeLeft:
        return {-1.0f, 0.0f};
    case TutorialHandAnimation::SwipeNotLeft:
        // Enter raises the turn from -1 to 0 before the first play; the fourth play has turn 3,
        // and 3 % 3 is up again.
        return NOT_LEFT[static_cast<std::size_t>(std::max(notLeftTurn, 0)) % NOT_LEFT.size()];
    case TutorialHandAnimation::Touch:
        break;
    }
    return glm::vec2(0.0f);
}

void TutorialHandAnimator::Update()
{
    if (current)
    {
        elapsed += Engine::Time::unscaledDeltaTime;
        // One long frame may pass both marks; the touch is still raised before the exit.
        if (!touched && elapsed >= TOUCH_SECONDS)
        {
            // Set before the event, because a listener that disables the hand makes OnDisable
            // clear it.
            touched = true;
            // The animation's event at the moment the finger meets the screen.
            if (TutorialHand* hand = GetGameObject().GetComponent<TutorialHand>())
                hand->TriggerEvent(TutorialHandEvent::Touch);
        }
        // Tested again, since the touch event may have led to OnDisable, and Exit dereferences
        // current.
        if (current && elapsed >= STATE_SECONDS)
            Exit();
    }
    // The hooks may have asked for the gesture again: it starts in this same frame, without a gap.
    if (animator != nullptr)
        for (TutorialHandAnimation state :
             {TutorialHandAnimation::SwipeLeft, TutorialHandAnimation::SwipeNotLeft,
              TutorialHandAnimation::Touch})
            if (animator->ConsumeTrigger(std::string(TriggerName(state))))
                Enter(state);
    Pose();
}

void TutorialHandAnimator::OnDisable()
{
    // No exit hook runs here, and notLeftTurn is kept. The triggers are cleared below so that an
    // old one does not start a gesture when the hand is enabled again.
    current.reset();
    elapsed = 0.0f;
    touched = false;
    if (animator != nullptr)
        for (TutorialHandAnimation state :
             {TutorialHandAnimation::SwipeLeft, TutorialHandAnimation::SwipeNotLeft,
              TutorialHandAnimation::Touch})
            animator->ResetTrigger(std::string(TriggerName(state)));
    // The views are left alone: the hand switched them off, or they are going with the scene.
}

// With several triggers waiting, Update enters each in enum order and the last one stays.
void TutorialHandAnimator::Enter(TutorialHandAnimation _state)
{
    if (_state == TutorialHandAnimation::SwipeNotLeft)
        ++notLeftTurn;
    current = _state;
    elapsed = 0.0f;
    touched = false;
}

void TutorialHandAnimator::Exit()
{
    // Copied because current is emptied before the hooks run; Exit needs a state to be playing.
    const TutorialHandAnimation left = *current;
    current.reset();
    elapsed = 0.0f;
    Pose();
    if (animator == nullptr)
        return;
    for (const TutorialHandStateExitHook& hook : states[static_cast<std::size_t>(left)].exitHooks)
        hook.OnStateExit(*animator);
}

void TutorialHandAnimator::Pose()
{
    const float t = elapsed;
    const glm::vec2 direction = SwipeDirection();
    const bool tap = current == TutorialHandAnimation::Touch;
    float alpha = 0.0f;
    float scale = 1.0f;
    offset = glm::vec2(0.0f);
    if (current)
    {
        // The smaller of fade-in and fade-out: half visible at 0.075 s and again at 1.075 s.
        alpha = std::min(Share(t, 0.0f, APPEARED), 1.0f - Share(t, FADE_START, STATE_SECONDS));
        const float release = tap ? TAP_RELEASE : SWIPE_END;
        // The product rises until the touch, holds, and falls once the finger lifts.
        const float pressed =
            Share(t, PRESS_START, TOUCH_SECONDS) * (1.0f - Share(t, release, release + RELEASE_SECONDS));
        scale = 1.0f - (1.0f - PRESSED_SCALE) * pressed;
        // Runs from -travel to +travel along the direction: a left swipe waits at x = 0.9, then
        // ends at -0.9.
        if (!tap)
            offset = direction * travel * (2.0f * Smooth(Share(t, TOUCH_SECONDS, SWIPE_END)) - 1.0f);
    }
    if (fade != nullptr)
        fade->alpha = alpha;
    if (handPicture != nullptr)
    {
        // The width scales both axes, so vertical swipes are as long as horizontal ones.
        handPicture->rect.anchoredPosition = offset * handPicture->rect.sizeDelta.x;
        handPicture->rect.localScale = glm::vec3(scale, scale, 1.0f);
    }
    if (ripple != nullptr)
    {
        const float grown = Share(t, TOUCH_SECONDS, RIPPLE_END);
        const bool rippling = tap && t >= TOUCH_SECONDS && t < RIPPLE_END;
        ripple->SetActive(rippling);
        // Grows from 0.4 to 1.6 while the ripple fades: at 0.6 s the size is 1.0 and the alpha
        // 0.5.
        const float size = 0.4f + 1.2f * grown;
        ripple->rect.localScale = glm::vec3(size, size, 1.0f);
        if (auto* image = ripple->GetComponent<Engine::UI::Image>())
            image->color.a = 1.0f - grown;
    }
    if (arrow != nullptr)
    {
        arrow->SetText(ArrowFor(direction));
        arrow->color.a = 0.8f;
    }
}

} // namespace Brindell::Zintar2::Tutorial
