/*
 * Creates the colour texture at once, as RGBA8 and marked as a render target.
 */
#include "engine/render/RenderTexture.h"

namespace Engine
{

RenderTexture::RenderTexture(int _width, int _height)
    : m_color(std::make_shared<Texture>(_width, _height, TextureFormat::Rgba8))
{
    m_color->isRenderTarget = true;
    m_color->name = "RenderTexture";
}

} // namespace Engine
