#include "engine/ui/WidthWithinParent.h"

#include "engine/ui/UIElement.h"

#include <algorithm>

namespace Engine::UI
{

float WidthWithinParent::WidthFor(float _available) const
{
    return std::clamp(_available - 2.0f * margin, 0.0f, width);
}

void WidthWithinParent::LateUpdate()
{
    UIElement* parent = Element().Parent();
    RectTransform& rect = Element().rect;
    // A stretched element takes its width from its anchors already.
    if (parent == nullptr || rect.anchorMin.x != rect.anchorMax.x)
        return;
    if (width <= 0.0f)
        width = rect.sizeDelta.x;
    const float scale = Element().WorldScale().x;
    if (scale <= 0.0f)
        return;
    // The parent's width from the last layout, in this element's units.
    rect.sizeDelta.x = WidthFor(parent->WorldRect().size.x / scale);
}

} // namespace Engine::UI
