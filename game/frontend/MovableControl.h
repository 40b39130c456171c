// A menu panel that slides between a shown and a hidden place, with an optional fade, and switches its
// element off once hidden. It follows the menu's visible-elements mask: while its flag is off it is kept
// hidden and refuses to show. A new show or hide stops the slide under way and starts from where it is.
#pragma once

#include "game/frontend/UIElementIdentifier.h"

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl : public UIElementIdentifier
{
  public:
    // Where the panel stands when shown and when hidden: an element whose place it takes, or a fixed
    // anchored position in the panel's parent. Without either the panel keeps its place.
    Engine::UI::UIElement* shownAnchor = nullptr;
    Engine::UI::UIElement* hiddenAnchor = nullptr;
    std::optional<glm::vec2> shownPosition;
    std::optional<glm::vec2> hiddenPosition;
    // The group faded with the slide (none: no fade).
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    // Seconds of a slide.
    float moveSpeed = 0.25f;
    float overshoot = 1.70158f;
    Engine::Ease showEasing = Engine::Ease::OutBack;
    Engine::Ease endEasing = Engine::Ease::InBack;
    // Panels keep moving while the game's time is stopped (a paused popup over the menu).
    bool ignoreTimeScale = true;

    // Slides in after _delay (at once with _instant); nothing when shown already; refused, and the panel
    // hidden at once, while its flag is off.
    virtual void Show(float _delay, bool _instant);
    // Slides out after _delay, then switches the element off; _instant does it at once.
    virtual void Hide(float _delay, bool _instant);
    // Bars whose hidden place depends on their content move it here.
    virtual void RefreshHideAnchor() {}
    void KillSequence();
    // The anchored position, in the panel's parent, that puts the panel at the anchor.
    glm::vec2 GetTargetAnchoredPosition(const Engine::UI::UIElement* _anchor,
                                        const std::optional<glm::vec2>& _position) const;
    // Back to the place of its state (after the layout around it changed), unless it is sliding.
    void RefreshStaticPosition();
    void UpdateVisibility() override;

    bool IsShown() const { return isShown; }
    bool CanAnimate() const;
    bool IsAnimating() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // Starts the sequence that moves the panel to _target and fades it to _alpha after _delay.
    void SlideTo(glm::vec2 _target, float _alpha, float _delay, Engine::Ease _ease);
    void SetAlpha(float _alpha);

    Engine::Sequence animationSequence;
    bool isShown = true;
    Engine::SubscriptionId adLoadedSubscription = 0;
    Engine::SubscriptionId adClosedSubscription = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
