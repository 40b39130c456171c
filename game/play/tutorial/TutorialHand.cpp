// The hand waits its delay in real time, so a boosted or stopped game clock never holds back the hint
// the player needs; its gesture is played by its animation.
#include "game/play/tutorial/TutorialHand.h"

#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIElement.h"

#include <algorithm>
#include <string>

namespace Brindell::Zintar2::Tutorial
{
namespace
{
// A tall window keeps the hand as large as a wide one of the same width would show it.
int ShorterSide()
{
    const auto screen = Engine::Device::Screen();
    return std::min(screen.width, screen.height);
}
} // namespace

void TutorialHand::Show(TutorialHandAnimation _animation, bool _looping, float _delay)
{
    currentAnimation = _animation;
    looping = _looping;
    delayed.Kill();
    if (_delay > 0.0f)
    {
        delayed = Engine::Tweens::NewSequence();
        delayed.AppendInterval(_delay)
            .AppendCallback([this] { StartAction(); })
            .SetIgnoreTimeScale()
            .SetLink(this);
        return;
    }
    StartAction();
}

void TutorialHand::StartAction()
{
    shown = true;
    GetGameObject().SetActive(true);
    if (view != nullptr)
        view->SetActive(true);
    FitToScreen(ShorterSide());
    if (animator != nullptr)
        animator->SetTrigger(std::string(TriggerName(currentAnimation)));
}

void TutorialHand::FitToScreen(int _shorterSide)
{
    if (picture == nullptr || _shorterSide <= 0)
        return;
    const float height = std::max(48.0f, heightShare * static_cast<float>(_shorterSide));
    picture->rect.sizeDelta = {height, height};
    if (view != nullptr)
        view->rect.sizeDelta = {height * 3.0f, height * 3.0f};
}

void TutorialHand::Update()
{
    if (shown)
        FitToScreen(ShorterSide());
}

void TutorialHand::Hide()
{
    delayed.Kill();
    shown = false;
    if (view != nullptr)
        view->SetActive(false);
    GetGameObject().SetActive(false);
}

void TutorialHand::NotifyAnimationComplete()
{
    if (looping)
        Show(currentAnimation, true, 0.0f);
    else
        OnAnimationComplete.Raise();
}

void TutorialHand::TriggerEvent(TutorialHandEvent _event)
{
    OnEventTriggered.Raise(_event);
}

void TutorialHand::OnDestroy()
{
    delayed.Kill();
}

} // namespace Brindell::Zintar2::Tutorial
