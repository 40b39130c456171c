// Something the canvas paints: a colour, whether pointers can hit it, and its quads.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UIComponent.h"
#include <glm/glm.hpp>

namespace Engine::UI
{

// What a graphic needs to paint itself: canvas to screen scale and the inherited alpha.
struct PaintContext
{
    float scaleFactor = 1.0f;
    float alpha = 1.0f;
    // The canvas's screen in pixels.
    glm::vec2 screenSize{0.0f};
};

class Graphic : public UIComponent
{
  public:
    Color color = Color::White();
    // Set by a control on the same element to show its state; multiplies color.
    Color stateTint = Color::White();
    bool raycastTarget = true;

    virtual void Paint(UiDrawList& _list, const PaintContext& _context) = 0;

  protected:
    // The element's rectangle in screen pixels.
    void ScreenRect(const PaintContext& _context, glm::vec2& _min, glm::vec2& _max) const;
};

} // namespace Engine::UI
