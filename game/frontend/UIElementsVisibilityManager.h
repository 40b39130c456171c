// The menu's visible-elements mask and the elements that follow it. Everything may show until a
// screen says otherwise.
#pragma once

#include "game/frontend/IUIElement.h"
#include "game/frontend/UIElements.h"

#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class UIElementsVisibilityManager
{
  public:
    UIElementsVisibilityManager() = delete;

    // Sets or clears the flags; every registered element re-applies its visibility when the mask changed.
    static void SetVisibilityFlag(UIElements _flags, bool _visible);
    // Every bit of the flags is visible, or the value is All.
    static bool CanBeVisible(UIElements _flags);
    // Adds the element (once) and applies its visibility at once.
    static void RegisterElement(IUIElement& _element);
    static void UnregisterElement(IUIElement& _element);
    // Everything visible and nobody registered: a fresh run, or a test.
    static void Reset();

  private:
    static inline std::int32_t visibleMask = -1;
    static inline std::vector<IUIElement*> elements;
};

} // namespace Brindell::Zintar2::FrontEnd
