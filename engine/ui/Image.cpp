#include "engine/ui/Image.h"

namespace Engine::UI
{

void Image::Paint(UiDrawList& _list, const PaintContext& _context)
{
    glm::vec2 min;
    glm::vec2 max;
    ScreenRect(_context, min, max);
    if (sprite && preserveAspect)
    {
        const glm::vec2 size = max - min;
        const float aspect = sprite->Aspect();
        glm::vec2 fitted = size;
        if (size.x / std::max(size.y, 1e-6f) > aspect)
            fitted.x = size.y * aspect;
        else
            fitted.y = size.x / aspect;
        min += (size - fitted) * 0.5f;
        max = min + fitted;
    }
    Color tint = color * stateTint;
    tint.a *= _context.alpha;
    if (tint.a <= 0.0f)
        return;
    if (sprite)
        _list.AddRect(min, max, tint, sprite->texture, sprite->uvMin, sprite->uvMax);
    else
        _list.AddRect(min, max, tint);
}

} // namespace Engine::UI
