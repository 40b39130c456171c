// The hand plays each gesture as a timed sequence in real time, so a boosted or stopped game clock
// never freezes the hint the player needs.
#include "game/play/tutorial/TutorialHand.h"

#include "engine/device/Device.h"
#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Zintar2::Tutorial
{

namespace
{
const char* Gesture(TutorialHandAnimation _animation)
{
    switch (_animation)
    {
    case TutorialHandAnimation::SwipeLeft:
        return "\xE2\x86\x90";
    case TutorialHandAnimation::SwipeNotLeft:
        return "\xE2\x86\x91  \xE2\x86\x92  \xE2\x86\x93";
    case TutorialHandAnimation::Touch:
        return "\xE2\x97\x8F";
    }
    return "";
}
} // namespace

void TutorialHand::Show(TutorialHandAnimation _animation, bool _looping, float _delay)
{
    currentAnimation = _animation;
    looping = _looping;
    animation.Kill();
    if (_delay > 0.0f)
    {
        animation = Engine::Tweens::NewSequence();
        animation.AppendInterval(_delay)
            .AppendCallback([this] { Play(); })
            .SetIgnoreTimeScale()
            .SetLink(this);
        return;
    }
    Play();
}

void TutorialHand::Play()
{
    shown = true;
    if (view != nullptr)
        view->SetActive(true);
    if (hint != nullptr)
        hint->SetText(Gesture(currentAnimation));
    FitToScreen(Engine::Device::Screen().height);
    animation = Engine::Tweens::NewSequence();
    animation.InsertCallback(TOUCH_SECONDS, [this] { TriggerEvent(TutorialHandEvent::Touch); })
        .AppendInterval(ANIMATION_SECONDS)
        .AppendCallback([this] { NotifyAnimationComplete(); });
    animation.SetIgnoreTimeScale().SetLink(this);
}

void TutorialHand::FitToScreen(int _screenHeight)
{
    if (hint == nullptr || _screenHeight <= 0)
        return;
    hint->fontSize = std::max(20.0f, hintHeightShare * static_cast<float>(_screenHeight));
    if (view != nullptr)
        view->rect.sizeDelta = {hint->fontSize * 5.4f, hint->fontSize * 1.45f};
}

void TutorialHand::Update()
{
    if (shown)
        FitToScreen(Engine::Device::Screen().height);
}

void TutorialHand::Hide()
{
    animation.Kill();
    shown = false;
    if (view != nullptr)
        view->SetActive(false);
}

void TutorialHand::NotifyAnimationComplete()
{
    // Called from the end of the sequence that played: the next round starts without killing it.
    if (looping)
        Play();
    else
        OnAnimationComplete.Raise();
}

void TutorialHand::TriggerEvent(TutorialHandEvent _event)
{
    OnEventTriggered.Raise(_event);
}

void TutorialHand::OnDestroy()
{
    animation.Kill();
}

} // namespace Brindell::Zintar2::Tutorial
