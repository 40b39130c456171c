#include "engine/ui/GlobalTextureImage.h"

#include "engine/render/ShaderGlobals.h"

namespace Engine::UI
{

void GlobalTextureImage::Paint(UiDrawList& _list, const PaintContext& _context)
{
    const std::shared_ptr<Texture> texture = ShaderGlobals::GetTexture(textureName);
    if (texture == nullptr)
        return;
    glm::vec2 min;
    glm::vec2 max;
    ScreenRect(_context, min, max);
    Color tint = color * stateTint;
    tint.a *= _context.alpha;
    if (tint.a <= 0.0f)
        return;
    // The texture covers the whole screen: the element shows the part of it beneath.
    const glm::vec2 screen = glm::max(glm::vec2(1.0f), _context.screenSize);
    _list.AddRect(min, max, tint, texture, min / screen, max / screen);
}

} // namespace Engine::UI
