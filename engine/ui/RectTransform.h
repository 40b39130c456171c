// Where a canvas element sits in its parent: anchors (fractions of the parent's rectangle), a
// pivot (a fraction of its own), a position of the pivot from the anchors and a size beyond them.
#pragma once

#include <glm/glm.hpp>

namespace Engine::UI
{

struct Rect
{
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(const glm::vec2& _point) const
    {
        const glm::vec2 low = glm::min(min, min + size);
        const glm::vec2 high = glm::max(min, min + size);
        return _point.x >= low.x && _point.y >= low.y && _point.x <= high.x && _point.y <= high.y;
    }
};

struct RectTransform
{
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec3 localScale{1.0f};
    glm::vec3 localPosition{0.0f}; // z is kept for overriders; x and y add to the anchored position

    // Fills the parent exactly.
    void Stretch()
    {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
        anchoredPosition = {0.0f, 0.0f};
    }

    // Size in the parent's units for a parent of _parentSize.
    glm::vec2 SizeIn(const glm::vec2& _parentSize) const
    {
        return (anchorMax - anchorMin) * _parentSize + sizeDelta;
    }
    // The pivot's position relative to the parent rectangle's minimum corner.
    glm::vec2 PivotIn(const glm::vec2& _parentSize) const
    {
        const glm::vec2 anchorLow = anchorMin * _parentSize;
        const glm::vec2 anchorHigh = anchorMax * _parentSize;
        return anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition + glm::vec2(localPosition);
    }
};

} // namespace Engine::UI
