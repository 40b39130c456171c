// The sliding panel.
#include "game/frontend/MovableControl.h"

#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"
#include "game/app/RootManager.h"
#include "game/app/ads/AdManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"

namespace Brindell::Zintar2::FrontEnd
{

// The handler holds an ObjectRef instead of this because it only queues a job, which may run after
// the control has gone. Both subscription ids are kept for OnDestroy.
void MovableControl::Start()
{
    UIElementIdentifier::Start();
    // A banner that comes or goes changes the room the panels stand in: they take their places again at
    // the next frame (the service may tell from outside the frame loop).
    const auto onBannerChange = [life = Engine::ObjectRef<MovableControl>(this)](App::AdType _type)
    {
        if (_type != App::AdType::Banner)
            return;
        // The reference is tested inside the job, when it runs: unsubscribing does not withdraw a
        // job that is already queued.
        App::RootManager::MainThreadDispatcher().AddJob(
            [life]
            {
                if (life)
                    life->RefreshStaticPosition();
            });
    };
    adLoadedSubscription = App::AdManager::OnAdLoaded.Subscribe(onBannerChange);
    adClosedSubscription = App::AdManager::OnAdClosed.Subscribe(onBannerChange);
}

// Kills the sequence directly, because KillSequence passes over one that is paused. The tweens
// hold plain pointers to the panel and its group, so none should outlast the control.
void MovableControl::OnDestroy()
{
    animationSequence.Kill();
    App::AdManager::OnAdLoaded.Unsubscribe(adLoadedSubscription);
    App::AdManager::OnAdClosed.Unsubscribe(adClosedSubscription);
    UIElementIdentifier::OnDestroy();
}

// True only when both states have a place of their own. Show and Hide don't ask; for a state
// without a place they use the panel's current position.
bool MovableControl::CanAnimate() const
{
    return (shownAnchor != nullptr || shownPosition.has_value()) &&
           (hiddenAnchor != nullptr || hiddenPosition.has_value());
}

bool MovableControl::IsAnimating() const
{
    return animationSequence.IsActive() && animationSequence.IsPlaying();
}

// Leaves the panel wherever the slide had brought it. Show relies on this: a Hide under way ends
// by switching the element off, which would otherwise happen to a panel just shown again.
void MovableControl::KillSequence()
{
    if (!IsAnimating())
        return;
    animationSequence.Kill();
    animationSequence = Engine::Sequence();
}

void MovableControl::SetAlpha(float _alpha)
{
    if (canvasGroup != nullptr)
        canvasGroup->alpha = _alpha;
}

// An anchor element wins over a fixed position, and with neither the panel's present position is
// returned. Without a panel the result is zero, a case Show and Hide do reach, as they ask for the
// target before testing the panel.
glm::vec2 MovableControl::GetTargetAnchoredPosition(const Engine::UI::UIElement* _anchor,
                                                    const std::optional<glm::vec2>& _position) const
{
    if (panel == nullptr)
        return glm::vec2(0.0f);
    if (_anchor == nullptr)
        return _position.value_or(panel->rect.anchoredPosition);
    // Under the same parent the anchor's position is taken as it stands, which gives the same
    // place when both elements have equal anchors and pivots.
    if (_anchor->Parent() == panel->Parent() || panel->Parent() == nullptr)
        return _anchor->rect.anchoredPosition;
    // Another parent: the anchor's pivot, as last laid out, expressed in the panel's parent.
    const Engine::UI::UIElement& parent = *panel->Parent();
    // The lower bound avoids a division by zero when the parent is scaled to nothing.
    const glm::vec2 scale = glm::max(parent.WorldScale(), glm::vec2(1e-6f));
    const glm::vec2 parentSize = parent.WorldRect().size / scale;
    // For a parent starting at (100, 50) in the world with scale 2, an anchor pivot at (600, 250)
    // becomes (250, 100) in the parent's units.
    const glm::vec2 pivotInParent = (_anchor->WorldPivot() - parent.WorldRect().min) / scale;
    const Engine::UI::RectTransform& rect = panel->rect;
    const glm::vec2 anchorLow = rect.anchorMin * parentSize;
    const glm::vec2 anchorHigh = rect.anchorMax * parentSize;
    // Subtracts the point the panel's position is measured from. If the parent above is 400 by 200
    // units and the panel is anchored at its middle, that point is (200, 100) and the result (50,
    // 0), less any local offset.
    return pivotInParent - anchorLow - (anchorHigh - anchorLow) * rect.pivot - glm::vec2(rect.localPosition);
}

// The mask is checked before the current state, so a call made while the flag is off also hides a
// panel that is shown.
void MovableControl::Show(float _delay, bool _instant)
{
    if (!UIElementsVisibilityManager::CanBeVisible(uiElementsFlag))
    {
        Hide(0.0f, true);
        return;
    }
    if (isShown)
        return;
    // Changes when the slide begins, not when it ends, so IsShown tells where the panel is
    // heading.
    isShown = true;
    KillSequence();
    const glm::vec2 target = GetTargetAnchoredPosition(shownAnchor, shownPosition);
    SetElementActive(true);
    if (_instant || panel == nullptr)
    {
        if (panel != nullptr)
            panel->rect.anchoredPosition = target;
        // A slide that was stopped can leave the fade part way, so the alpha is set outright.
        SetAlpha(1.0f);
        return;
    }
    SlideTo(target, 1.0f, _delay, showEasing);
    animationSequence.SetIgnoreTimeScale(ignoreTimeScale).SetLink(this);
}

// A panel already on its way out returns at the top, so an instant Hide does not cut short a slow
// one.
void MovableControl::Hide(float _delay, bool _instant)
{
    if (!isShown)
        return;
    isShown = false;
    KillSequence();
    const glm::vec2 target = GetTargetAnchoredPosition(hiddenAnchor, hiddenPosition);
    if (_instant || panel == nullptr)
    {
        if (panel != nullptr)
            panel->rect.anchoredPosition = target;
        SetAlpha(0.0f);
        SetElementActive(false);
        return;
    }
    // The element stays on during the slide; the callback appended below switches it off at the
    // end, 0.35 seconds on with a delay of 0.1 and the default slide of 0.25.
    SetElementActive(true);
    SlideTo(target, 0.0f, _delay, endEasing);
    animationSequence.AppendCallback([this] { SetElementActive(false); })
        .SetIgnoreTimeScale(ignoreTimeScale)
        .SetLink(this);
}

// Needs a panel, which both callers have checked. Move and fade are inserted at the same time, so
// they run side by side, each from its current value. A Back ease with the default overshoot
// passes its end by about a tenth of the distance; the fade is not given that ease.
void MovableControl::SlideTo(glm::vec2 _target, float _alpha, float _delay, Engine::Ease _ease)
{
    Engine::UI::UIElement* moved = panel;
    animationSequence = Engine::Tweens::NewSequence();
    animationSequence.Insert(_delay,
                             Engine::Tweens::To<glm::vec2>([moved] { return moved->rect.anchoredPosition; },
                                                           [moved](glm::vec2 _position)
                                                           { moved->rect.anchoredPosition = _position; },
                                                           _target, moveSpeed)
                                 .SetEase(_ease, overshoot));
    if (canvasGroup != nullptr)
    {
        Engine::UI::CanvasGroup* group = canvasGroup;
        animationSequence.Insert(_delay,
                                 Engine::Tweens::To<float>([group] { return group->alpha; },
                                                           [group](float _value) { group->alpha = _value; },
                                                           _alpha, moveSpeed));
    }
}

// Skipped during a slide, whose tween would write over the position anyway. The slide keeps the
// target worked out when it began.
void MovableControl::RefreshStaticPosition()
{
    if (IsAnimating() || panel == nullptr)
        return;
    panel->rect.anchoredPosition = isShown ? GetTargetAnchoredPosition(shownAnchor, shownPosition)
                                           : GetTargetAnchoredPosition(hiddenAnchor, hiddenPosition);
}

// Losing the flag hides the panel at once, but regaining it shows the panel only if
// SetVisibleAutomatically is set; otherwise it waits for a call to Show.
void MovableControl::UpdateVisibility()
{
    if (!UIElementsVisibilityManager::CanBeVisible(uiElementsFlag))
    {
        if (isShown)
            Hide(0.0f, true);
    }
    else if (SetVisibleAutomatically)
        Show(0.0f, true);
}

} // namespace Brindell::Zintar2::FrontEnd
