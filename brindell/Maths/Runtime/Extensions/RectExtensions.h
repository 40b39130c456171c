// Rectangle helpers: random positions inside, conversion to whole numbers and where a segment leaves.
#pragma once

#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/core/Rect.h"

#include <glm/vec2.hpp>

namespace Brindell::Maths
{

class RectExtensions
{
  public:
    RectExtensions() = delete;

    // (x + width u1, y + height u2) from the engine's unseeded source.
    static glm::vec2 ExRandomPosition(const Engine::Rect& _rect);
    // The same with u1, u2 two Value draws of the copy received.
    static glm::vec2 ExRandomPosition(const Engine::Rect& _rect, Randomization::SeededRandomizer _randomizer);
    // Each of x, y, width, height truncated toward zero.
    static Engine::RectInt ExToRectInt(const Engine::Rect& _rect);
    // Only a segment with exactly one end inside can cross the border; the edges are tried at yMax, y, x,
    // then xMax, and the first hit gives the point. _intersection is (0, 0) without a hit.
    static bool IntersectsWithSegment(const Engine::Rect& _rect, const glm::vec2& _segmentPoint1,
                                      const glm::vec2& _segmentPoint2, glm::vec2& _intersection);
};

} // namespace Brindell::Maths
