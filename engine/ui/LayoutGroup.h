// Places the active children of an element in a row or a column, with padding and spacing,
// each at its own size (or stretched across the other axis).
#pragma once

#include "engine/ui/UIComponent.h"

#include <glm/glm.hpp>

namespace Engine::UI
{

class UIElement;

enum class LayoutAxis
{
    Horizontal,
    Vertical,
};

enum class CrossAlignment
{
    Start, // left of a column, top of a row
    Center,
    End,
};

struct Padding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public UIComponent
{
  public:
    explicit LayoutGroup(LayoutAxis _axis = LayoutAxis::Vertical) : axis(_axis) {}

    LayoutAxis axis;
    float spacing = 0.0f;
    Padding padding;
    CrossAlignment childAlignment = CrossAlignment::Start;
    // Children fill the group across its axis.
    bool childControlCrossSize = false;
    bool reverseArrangement = false;

    // Rewrites the children's rectangles for a group of _size canvas units.
    void Arrange(UIElement& _element, const glm::vec2& _size) const;
};

class HorizontalLayoutGroup : public LayoutGroup
{
  public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup
{
  public:
    VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical) {}
};

} // namespace Engine::UI
