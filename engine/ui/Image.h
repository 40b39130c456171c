// A panel or a picture: a sprite (or plain colour) stretched over the element, tinted by colour,
// optionally kept at the sprite's own aspect.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Engine::UI
{

class Image : public Graphic
{
  public:
    std::optional<Sprite> sprite;
    bool preserveAspect = false;
    // The share of the width drawn, from the left: a bar that fills.
    float fillAmount = 1.0f;

    void Paint(UiDrawList& _list, const PaintContext& _context) override;
};

} // namespace Engine::UI
