// A picture of a texture bound by name for the whole frame (the blurred backdrop "_blurTexture"),
// stretched over the element and tinted by its colour; nothing while no texture has that name.
#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::UI
{

class GlobalTextureImage : public Graphic
{
  public:
    GlobalTextureImage() { raycastTarget = false; }

    std::string textureName;

    void Paint(UiDrawList& _list, const PaintContext& _context) override;
};

} // namespace Engine::UI
