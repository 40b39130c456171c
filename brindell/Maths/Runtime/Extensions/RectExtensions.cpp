// Rectangle helpers.
#include "brindell/Maths/Runtime/Extensions/RectExtensions.h"

#include "brindell/Maths/Runtime/Geometry/Intersections.h"
#include "engine/core/Random.h"

#include <cmath>

namespace Brindell::Maths
{
namespace
{
// Truncation toward zero that stays defined for values no 32-bit integer holds.
std::int32_t Truncate(float _value)
{
    // The negated comparison also catches NaN, which then fails the test against 0 and gives the
    // minimum. The limit is 2 to the power 31, which a float holds exactly, so whatever passes
    // fits the cast.
    if (!(std::fabs(_value) < 2147483648.0f))
        return _value > 0.0f ? std::numeric_limits<std::int32_t>::max()
                             : std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(_value);
}
} // namespace

glm::vec2 RectExtensions::ExRandomPosition(const Engine::Rect& _rect)
{
    const float u1 = Engine::Random::Value();
    const float u2 = Engine::Random::Value();
    return {_rect.x + _rect.width * u1, _rect.y + _rect.height * u2};
}

glm::vec2 RectExtensions::ExRandomPosition(const Engine::Rect& _rect,
                                           Randomization::SeededRandomizer _randomizer)
{
    // The first draw sets x and the second y; swapping them would change the positions a given
    // seed produces.
    const float u1 = _randomizer.Value();
    const float u2 = _randomizer.Value();
    return {_rect.x + _rect.width * u1, _rect.y + _rect.height * u2};
}

Engine::RectInt RectExtensions::ExToRectInt(const Engine::Rect& _rect)
{
    // Width and height are truncated on their own, not from the far edge: x 1.6 with width 1.6
    // ends at 3.2, but becomes x 1 with width 1 and ends at 2.
    return {Truncate(_rect.x), Truncate(_rect.y), Truncate(_rect.width), Truncate(_rect.height)};
}

bool RectExtensions::IntersectsWithSegment(const Engine::Rect& _rect, const glm::vec2& _segmentPoint1,
                                           const glm::vec2& _segmentPoint2, glm::vec2& _intersection)
{
    _intersection = glm::vec2(0.0f, 0.0f);
    // Two ends on the same side, both inside or both outside, end the search here.
    if (_rect.Contains(_segmentPoint1) == _rect.Contains(_segmentPoint2))
        return false;
    const glm::vec2 low(_rect.x, _rect.y);
    const glm::vec2 high(_rect.xMax(), _rect.yMax());
    const glm::vec2 edges[4][2] = {
        {{low.x, high.y}, {high.x, high.y}},
        {{low.x, low.y}, {high.x, low.y}},
        {{low.x, low.y}, {low.x, high.y}},
        {{high.x, low.y}, {high.x, high.y}},
    };
    // With the rectangle (0, 0, 4, 2) and a segment from (1, 1) to (1, 5), the first edge runs
    // from (0, 2) to (4, 2) and is crossed at (1, 2).
    for (const auto& edge : edges)
        if (Geometry::Intersections::AreSegmentsIntersecting(edge[0], edge[1], _segmentPoint1, _segmentPoint2,
                                                             _intersection))
            return true;
    return false;
}

} // namespace Brindell::Maths
