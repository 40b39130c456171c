// The sliding panel.
#include "game/frontend/MovableControl.h"

#include "engine/tween/Tweens.h"
#include "game/frontend/UIElementsVisibilityManager.h"

namespace Brindell::Zintar2::FrontEnd
{

void MovableControl::Start()
{
    registered = true;
    UIElementsVisibilityManager::RegisterElement(*this);
}

void MovableControl::OnDestroy()
{
    moveSequence.Kill();
    if (registered)
        UIElementsVisibilityManager::UnregisterElement(*this);
    registered = false;
}

void MovableControl::UpdateVisibility()
{
    if (shown && !UIElementsVisibilityManager::CanBeVisible(visibilityFlag))
        Hide(0.0f, true);
}

void MovableControl::Place(const glm::vec2& _position, float _alpha)
{
    if (panel != nullptr)
        panel->rect.anchoredPosition = _position;
    if (canvasGroup != nullptr)
        canvasGroup->alpha = _alpha;
}

void MovableControl::Show(float _delay, bool _instant)
{
    if (shown)
        return;
    if (!UIElementsVisibilityManager::CanBeVisible(visibilityFlag))
    {
        Hide(0.0f, true);
        return;
    }
    shown = true;
    moveSequence.Kill();
    if (panel != nullptr)
        panel->SetActive(true);
    if (_instant || panel == nullptr)
    {
        Place(shownPosition, 1.0f);
        return;
    }
    SlideTo(shownPosition, 1.0f, _delay, false);
}

void MovableControl::Hide(float _delay, bool _instant)
{
    if (!shown && !_instant)
        return;
    shown = false;
    moveSequence.Kill();
    if (_instant || panel == nullptr)
    {
        Place(hiddenPosition, 0.0f);
        if (panel != nullptr)
            panel->SetActive(false);
        return;
    }
    SlideTo(hiddenPosition, 0.0f, _delay, true);
}

void MovableControl::SlideTo(const glm::vec2& _position, float _alpha, float _delay, bool _switchOffAtEnd)
{
    moveSequence = Engine::Tweens::NewSequence();
    const glm::vec2 from = panel->rect.anchoredPosition;
    const float fromAlpha = canvasGroup != nullptr ? canvasGroup->alpha : 1.0f;
    moveSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, moveSpeed,
                                      [this, from, fromAlpha, _position, _alpha](float _progress) {
                                          Place(from + (_position - from) * _progress,
                                                fromAlpha + (_alpha - fromAlpha) * _progress);
                                      }))
        .AppendCallback(
            [this, _switchOffAtEnd]
            {
                if (_switchOffAtEnd && panel != nullptr)
                    panel->SetActive(false);
            })
        .SetDelay(_delay)
        .SetIgnoreTimeScale(true)
        .SetLink(this);
}

} // namespace Brindell::Zintar2::FrontEnd
