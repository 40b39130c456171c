#include "engine/ui/Image.h"

#include <algorithm>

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
    glm::vec2 uvMin = sprite ? sprite->uvMin : glm::vec2(0.0f);
    glm::vec2 uvMax = sprite ? sprite->uvMax : glm::vec2(1.0f);
    if (fillAmount < 1.0f)
    {
        const float fill = std::max(fillAmount, 0.0f);
        if (fill <= 0.0f)
            return;
        max.x = min.x + (max.x - min.x) * fill;
        uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
    }
    Color tint = color * stateTint;
    tint.a *= _context.alpha;
    if (tint.a <= 0.0f)
        return;
    if (sprite)
        _list.AddRect(min, max, tint, sprite->texture, uvMin, uvMax);
    else
        _list.AddRect(min, max, tint);
}

} // namespace Engine::UI
