// A part of the interface that follows the menu's visible-elements mask: it is switched off while its
// flag is not allowed, and, when told so, switched on again by itself once the flag comes back.
#pragma once

#include "game/frontend/IUIElement.h"
#include "game/frontend/UIElements.h"

#include "engine/scene/Component.h"

namespace Engine::UI
{
class UIElement;
}

namespace Brindell::Zintar2::FrontEnd
{

class UIElementIdentifier : public Engine::Component, public IUIElement
{
  public:
    // The canvas element this identifies; without one the component's own scene object is switched.
    Engine::UI::UIElement* panel = nullptr;
    UIElements uiElementsFlag = UIElements::None;
    bool SetVisibleAutomatically = false;

    UIElements UIElementsFlag() const { return uiElementsFlag; }
    void UpdateVisibility() override;

  protected:
    void Start() override;
    void OnDestroy() override;
    // The identified element on or off.
    void SetElementActive(bool _active);
    bool IsElementActive() const;

  private:
    bool registered = false;
};

} // namespace Brindell::Zintar2::FrontEnd
