// A panel or a picture: a sprite (or plain colour) stretched over the element, tinted by colour,
// optionally kept at the sprite's own aspect, or sliced so that a panel's corners keep their size.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <optional>

namespace Engine::UI
{

class Image : public Graphic
{
  public:
    enum class Type
    {
        Simple, // the whole sprite stretched over the element
        Sliced, // the sprite's border kept at its size, its middle stretched
    };

    std::optional<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    // The picture keeps its aspect and covers the whole rectangle, its overhang cut off evenly on both
    // sides (a backdrop on a window of any shape).
    bool coverRect = false;
    // The share of the width drawn, from the left: a bar that fills.
    float fillAmount = 1.0f;
    // How large a sliced border is drawn: 1 draws one 1x pixel of it per canvas unit.
    float borderScale = 1.0f;

    void Paint(UiDrawList& _list, const PaintContext& _context) override;

  protected:
    // The element's rectangle on the screen, narrowed to the sprite's aspect when that is kept.
    void PictureRect(const PaintContext& _context, glm::vec2& _min, glm::vec2& _max) const;

  private:
    void PaintSliced(UiDrawList& _list, const PaintContext& _context, glm::vec2 _min, glm::vec2 _max,
                     const Color& _tint) const;
};

} // namespace Engine::UI
