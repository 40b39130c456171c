/*
 * Lays the active children end to end from the top or left padding by overwriting their anchors,
 * pivot and position, and their cross size when asked. Each child's sizeDelta is read as its whole
 * size, which holds because both anchors are first put on the same point.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UIElement.h"

#include <algorithm>
#include <vector>

namespace Engine::UI
{

void LayoutGroup::Arrange(UIElement& _element, const glm::vec2& _size) const
{
    std::vector<UIElement*> children;
    for (const auto& child : _element.Children())
        if (child->ActiveSelf())
            children.push_back(child.get());
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());

    const bool vertical = axis == LayoutAxis::Vertical;
    float along = vertical ? padding.top : padding.left;
    for (UIElement* child : children)
    {
        RectTransform& rect = child->rect;
        // Measured from the top left corner, whatever the child's own anchors said.
        rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
        rect.pivot = {0.0f, 1.0f};
        rect.localPosition = {0.0f, 0.0f, rect.localPosition.z};
        glm::vec2 size = rect.sizeDelta;
        const float crossSpace =
            vertical ? _size.x - padding.left - padding.right : _size.y - padding.top - padding.bottom;
        // A reference into size, so a stretched child's new measure is in place before size is
        // stored and used for the step along the axis.
        float& cross = vertical ? size.x : size.y;
        if (childControlCrossSize)
            cross = crossSpace;
        rect.sizeDelta = size;
        // In a column 200 wide with side paddings of 10, crossSpace is 180; a centred child 100
        // wide gets offset 40 and lands at x 50.
        float crossOffset = 0.0f;
        if (childAlignment == CrossAlignment::Center)
            crossOffset = (crossSpace - cross) * 0.5f;
        else if (childAlignment == CrossAlignment::End)
            crossOffset = crossSpace - cross;
        if (vertical)
        {
            rect.anchoredPosition = {padding.left + crossOffset, -along};
            along += size.y + spacing;
        }
        else
        {
            rect.anchoredPosition = {along, -(padding.top + crossOffset)};
            along += size.x + spacing;
        }
    }
}

} // namespace Engine::UI
