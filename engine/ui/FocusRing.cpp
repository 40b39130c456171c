/*
 * Builds a button's focus ring from four stretched bars under one hidden child, so that showing or
 * hiding that child switches them together.
 */
#include "engine/ui/FocusRing.h"

#include "engine/ui/Image.h"

namespace Engine::UI
{

void AddFocusRing(UIElement& _button, float _thickness, Color _color)
{
    UIElement& ring = _button.AddChild("Focus");
    ring.rect.Stretch();
    ring.SetActive(false);
    struct Edge
    {
        glm::vec2 anchorMin, anchorMax, size, position;
    };
    const float t = _thickness;
    // With centred pivots and t = 4, each bar lies 4 to 8 units outside its edge. The side bars
    // are 16 units longer than the button and so fill the corners.
    const Edge edges[] = {
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f * t, t}, {0.0f, 1.5f * t}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f * t, t}, {0.0f, -1.5f * t}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {t, 4.0f * t}, {-1.5f * t, 0.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {t, 4.0f * t}, {1.5f * t, 0.0f}},
    };
    for (const Edge& edge : edges)
    {
        UIElement& bar = ring.AddChild("Edge");
        bar.rect.anchorMin = edge.anchorMin;
        bar.rect.anchorMax = edge.anchorMax;
        bar.rect.sizeDelta = edge.size;
        bar.rect.anchoredPosition = edge.position;
        auto& image = bar.AddComponent<Image>();
        image.color = _color;
        // The bars must not take pointer hits meant for the button.
        image.raycastTarget = false;
    }
}

} // namespace Engine::UI
