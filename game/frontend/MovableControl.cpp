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
    moveSequence = Engine::Tweens::NewSequence();
    const glm::vec2 from = panel->rect.anchoredPosition;
    const float fromAlpha = canvasGroup != nullptr ? canvasGroup->alpha : 1.0f;
    moveSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, moveSpeed,
                                      [this, from, fromAlpha](float _progress) {
                                          Place(from + (shownPosition - from) * _progress,
                                                fromAlpha + (1.0f - fromAlpha) * _progress);
                                      }))
        .SetDelay(_delay)
        .SetIgnoreTimeScale(true)
        .SetLink(this);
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
    moveSequence = Engine::Tweens::NewSequence();
    const glm::vec2 from = panel->rect.anchoredPosition;
    const float fromAlpha = canvasGroup != nullptr ? canvasGroup->alpha : 1.0f;
    moveSequence
        .Append(Engine::Tweens::Float(0.0f, 1.0f, moveSpeed,
                                      [this, from, fromAlpha](float _progress) {
                                          Place(from + (hiddenPosition - from) * _progress,
                                                fromAlpha * (1.0f - _progress));
                                      }))
        .AppendCallback(
            [this]
            {
                if (panel != nullptr)
                    panel->SetActive(false);
            })
        .SetDelay(_delay)
        .SetIgnoreTimeScale(true)
        .SetLink(this);
}

} // namespace Brindell::Zintar2::FrontEnd
