// A picture that turns about its centre and can be drawn only as far as a hand sweeping clockwise
// from twelve o'clock: gauges that fill round, flying pictures that face where they travel.
#pragma once

#include "engine/ui/Image.h"

namespace Engine::UI
{

class RadialImage : public Image
{
  public:
    // Degrees, counter-clockwise on the screen.
    float rotation = 0.0f;
    // The share of the turn drawn, clockwise from the top; 1 draws the whole picture.
    float radialFill = 1.0f;

    void Paint(UiDrawList& _list, const PaintContext& _context) override;
};

} // namespace Engine::UI
