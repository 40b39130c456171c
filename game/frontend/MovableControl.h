// A menu panel that slides between a shown and a hidden place and fades with the slide. It follows the
// menu's visible-elements mask: while its flag is off it is kept hidden and refuses to show.
#pragma once

#include "game/frontend/IUIElement.h"
#include "game/frontend/UIElements.h"

#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIElement.h"

#include <glm/vec2.hpp>

namespace Brindell::Zintar2::FrontEnd
{

class MovableControl : public Engine::Component, public IUIElement
{
  public:
    // The panel that moves, and the group that fades it (either may be missing).
    Engine::UI::UIElement* panel = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    glm::vec2 shownPosition{0.0f, 0.0f};
    glm::vec2 hiddenPosition{0.0f, 0.0f};
    // Seconds of a slide.
    float moveSpeed = 0.25f;
    UIElements visibilityFlag = UIElements::All;

    // Slides in after _delay (at once with _instant); nothing when shown already.
    virtual void Show(float _delay, bool _instant);
    // Slides out after _delay; _instant places it at once and switches the panel off.
    virtual void Hide(float _delay, bool _instant);
    bool IsShown() const { return shown; }

    void UpdateVisibility() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Place(const glm::vec2& _position, float _alpha);
    void SlideTo(const glm::vec2& _position, float _alpha, float _delay, bool _switchOffAtEnd);

    Engine::Sequence moveSequence;
    bool shown = false;
    bool registered = false;
};

} // namespace Brindell::Zintar2::FrontEnd
