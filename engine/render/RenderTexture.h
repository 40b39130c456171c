// An off-screen target: a camera draws into it and its colour is then a texture like any other.
#pragma once

#include "engine/render/GpuResource.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine
{

class RenderTexture
{
  public:
    RenderTexture(int _width, int _height);

    int Width() const { return m_color->Width(); }
    int Height() const { return m_color->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return m_color; }

    mutable GpuSlot gpu; // the frame buffer and its depth

  private:
    std::shared_ptr<Texture> m_color;
};

} // namespace Engine
