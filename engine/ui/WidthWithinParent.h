// Keeps an element no wider than its parent leaves room for: its own width, or the parent's width less a
// margin at each side where that is less (a pill built for a wide window, shown on a phone held upright).
#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine::UI
{

class WidthWithinParent : public UIComponent
{
  public:
    // The widest the element gets, in its own units; 0: the width it has when first laid out.
    float width = 0.0f;
    // Kept clear at each side of the parent, in the element's units.
    float margin = 0.0f;

    // The width for a parent _available units wide.
    float WidthFor(float _available) const;

    void LateUpdate() override;
};

} // namespace Engine::UI
