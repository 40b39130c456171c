/*
 * Scales an element's canvas rectangle to screen pixels: at a scale of 1.5, x = 100 becomes 150.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UIElement.h"

namespace Engine::UI
{

void Graphic::ScreenRect(const PaintContext& _context, glm::vec2& _min, glm::vec2& _max) const
{
    const Rect& rect = Element().WorldRect();
    _min = rect.min * _context.scaleFactor;
    _max = rect.Max() * _context.scaleFactor;
}

} // namespace Engine::UI
