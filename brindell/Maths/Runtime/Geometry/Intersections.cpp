// Plane-geometry tests.
#include "brindell/Maths/Runtime/Geometry/Intersections.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Maths::Geometry
{

// Answers plane-geometry queries with stateless functions that work only on their arguments and,
// where points are found, on reference outputs. The circle queries form a chain, the segment
// version filtering what the line version finds. The polygon test casts a ray through the segment
// test and hands points lying on an edge to the collinear box test. Sidedness comes from the sign
// of a cross product throughout, compared with a small tolerance in the triangle, orientation and
// polygon tests.
bool Intersections::AreSegmentsIntersecting(const glm::vec2& _segment1Point1,
                                            const glm::vec2& _segment1Point2,
                                            const glm::vec2& _segment2Point1,
                                            const glm::vec2& _segment2Point2, glm::vec2& _intersection)
{
    _intersection = glm::vec2(0.0f, 0.0f);
    const glm::vec2 d = _segment1Point2 - _segment1Point1;
    const glm::vec2 e = _segment2Point2 - _segment2Point1;
    const float denominator = d.x * e.y - d.y * e.x;
    // The NaN check is needed because NaN fails every comparison: t and u would then pass both
    // range tests below and the function would report a hit at NaN.
    if (denominator == 0.0f || std::isnan(denominator))
        return false;
    const glm::vec2 offset = _segment2Point1 - _segment1Point1;
    // Solves segment1Point1 + t * d = segment2Point1 + u * e; crossing both sides with e removes
    // u, and crossing with d removes t. Both must lie in [0, 1] for the point to be on both
    // segments.
    const float t = (offset.x * e.y - offset.y * e.x) / denominator;
    if (t < 0.0f || t > 1.0f)
        return false;
    const float u = (d.y * offset.x - d.x * offset.y) / denominator;
    if (u < 0.0f || u > 1.0f)
        return false;
    _intersection = _segment1Point1 + d * t;
    return true;
}

int Intersections::CountLineCircleIntersection(const glm::vec2& _segmentP1, const glm::vec2& _segmentP2,
                                               const glm::vec2& _circleCenter, float _circleRadius,
                                               glm::vec2& _intersection1, glm::vec2& _intersection2)
{
    _intersection1 = glm::vec2(0.0f, 0.0f);
    _intersection2 = glm::vec2(0.0f, 0.0f);
    const glm::vec2& p1 = _segmentP1;
    const glm::vec2& c = _circleCenter;
    const glm::vec2 d = _segmentP2 - _segmentP1;
    const float a = d.x * d.x + d.y * d.y;
    if (a == 0.0f)
        return 0;
    // Putting p1 + d * t into the circle's equation gives a * t^2 + b * t + k = 0. For p1 (0, 0),
    // p2 (1, 0), centre (5, 0) and radius 2, a = 1, b = -10, k = 21, so t is 7 or 3 and both hits
    // lie beyond p2.
    const float b = 2.0f * (d.x * (p1.x - c.x) + d.y * (p1.y - c.y));
    const float k = (p1.x * p1.x + p1.y * p1.y) + (c.x * c.x + c.y * c.y) - 2.0f * (p1.x * c.x + p1.y * c.y) -
                    _circleRadius * _circleRadius;
    const float discriminant = b * b + (-4.0f * a) * k;
    if (discriminant < 0.0f)
        return 0;
    const float root = std::sqrt(discriminant);
    // Since a is positive, t1 is the larger root: _intersection1 is the hit farther along the
    // direction from P1 to P2.
    const float t1 = (root - b) / (2.0f * a);
    const float t2 = (-b - root) / (2.0f * a);
    _intersection1 = p1 + d * t1;
    _intersection2 = p1 + d * t2;
    return 2;
}

int Intersections::CountSegmentCircleIntersection(const glm::vec2& _segmentP1, const glm::vec2& _segmentP2,
                                                  const glm::vec2& _circleCenter, float _circleRadius,
                                                  glm::vec2& _intersection1, glm::vec2& _intersection2)
{
    if (CountLineCircleIntersection(_segmentP1, _segmentP2, _circleCenter, _circleRadius, _intersection1,
                                    _intersection2) == 0)
        return 0;
    auto strictlyBetween = [](float _value, float _a, float _b)
    { return std::min(_a, _b) < _value && _value < std::max(_a, _b); };
    auto onSegment = [&](const glm::vec2& _point)
    {
        return strictlyBetween(_point.x, _segmentP1.x, _segmentP2.x) &&
               strictlyBetween(_point.y, _segmentP1.y, _segmentP2.y);
    };
    const bool first = onSegment(_intersection1);
    const bool second = onSegment(_intersection2);
    // Callers can read _intersection1 whenever the count is 1. The outputs mean nothing beyond the
    // returned count: rejected line points are left in them.
    if (!first && second)
        _intersection1 = _intersection2;
    return (first ? 1 : 0) + (second ? 1 : 0);
}

float Intersections::ComputePointSegmentDistance(const glm::vec2& _s1, const glm::vec2& _s2,
                                                 const glm::vec2& _p)
{
    const glm::vec2 segment = _s2 - _s1;
    const float lengthSquared = segment.x * segment.x + segment.y * segment.y;
    // Stays the answer when both ends coincide, which also avoids dividing by a zero length.
    glm::vec2 closest = _s1;
    if (lengthSquared != 0.0f)
    {
        const glm::vec2 toPoint = _p - _s1;
        // Projects the point on the line and limits it to the segment. With ends (0, 0) and (4, 0)
        // and point (6, 0), 24 / 16 = 1.5 becomes 1, so the distance is 2, measured from the end.
        const float t =
            std::clamp((segment.x * toPoint.x + segment.y * toPoint.y) / lengthSquared, 0.0f, 1.0f);
        closest = _s1 + segment * t;
    }
    const glm::vec2 away = _p - closest;
    return std::sqrt(away.x * away.x + away.y * away.y);
}

bool Intersections::AreApproximatelyEqual(float _a, float _b, float _tolerance)
{
    // The tolerance is absolute, not scaled to the operands, and a NaN operand gives false.
    return std::fabs(_a - _b) <= _tolerance;
}

float Intersections::CrossProduct2d(const glm::vec2& _a, const glm::vec2& _b)
{
    return _a.x * _b.y - _a.y * _b.x;
}

int Intersections::GetVectorOrientation(const glm::vec2& _p, const glm::vec2& _q, const glm::vec2& _r,
                                        float _tolerance)
{
    // Negated cross product of pq and qr: p (0, 0), q (1, 0), r (1, 1) gives -1, hence 2. The
    // tolerance therefore bounds an area, not a distance.
    const float value = (_q.y - _p.y) * (_r.x - _q.x) - (_q.x - _p.x) * (_r.y - _q.y);
    if (std::fabs(value) < _tolerance)
        return 0;
    return value > 0.0f ? 1 : 2;
}

bool Intersections::IsPointInsideTriangle(const glm::vec2& _pt, const glm::vec2& _t1, const glm::vec2& _t2,
                                          const glm::vec2& _t3)
{
    auto side = [&](const glm::vec2& _u, const glm::vec2& _v)
    { return (_u.y - _pt.y) * (_v.x - _u.x) - (_u.x - _pt.x) * (_v.y - _u.y); };
    // Reversing the winding flips all three signs, so either common sign means inside. For (0, 0),
    // (4, 0), (0, 4) and point (1, 1) the values are -4, -8 and -4.
    const float sides[3] = {side(_t1, _t2), side(_t2, _t3), side(_t3, _t1)};
    const bool allBelow = sides[0] < 1e-4f && sides[1] < 1e-4f && sides[2] < 1e-4f;
    const bool allAbove = sides[0] > -1e-4f && sides[1] > -1e-4f && sides[2] > -1e-4f;
    return allBelow || allAbove;
}

bool Intersections::IsPointOnColinearSegment(const glm::vec2& _segmentStart, const glm::vec2& _point,
                                             const glm::vec2& _segmentEnd, float _epsilon)
{
    // Only the box is tested, so the caller must already know that the three points are collinear.
    return _point.x >= std::min(_segmentStart.x, _segmentEnd.x) - _epsilon &&
           _point.x <= std::max(_segmentStart.x, _segmentEnd.x) + _epsilon &&
           _point.y >= std::min(_segmentStart.y, _segmentEnd.y) - _epsilon &&
           _point.y <= std::max(_segmentStart.y, _segmentEnd.y) + _epsilon;
}

float Intersections::GetLineSideOfPoint(const glm::vec2& _s1, const glm::vec2& _s2, const glm::vec2& _point)
{
    return (_s2.y - _point.y) * (_s1.x - _point.x) - (_s2.x - _point.x) * (_s1.y - _point.y);
}

bool Intersections::IsPointInsidePolygon(const std::vector<glm::vec2>& _polygon, const glm::vec2& _p)
{
    const std::size_t count = _polygon.size();
    if (count < 3)
        return false;
    // Crossings are found only up to this x, so the polygon has to lie to the left of it.
    const glm::vec2 rayEnd(1000000.0f, _p.y);
    int hits = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const glm::vec2& a = _polygon[i];
        const glm::vec2& b = _polygon[(i + 1) % count];
        // A vertex on the ray is counted by one of its two edges only.
        if ((_p.y == a.y && b.y >= _p.y) || (_p.y == b.y && a.y >= _p.y))
            continue;
        glm::vec2 crossing;
        if (!AreSegmentsIntersecting(a, b, _p, rayEnd, crossing))
            continue;
        // Near zero means the point is on the edge's line, so the box test decides at once instead
        // of the parity.
        if (std::fabs((_p.y - a.y) * (b.x - _p.x) - (_p.x - a.x) * (b.y - _p.y)) < 1e-4f)
            return IsPointOnColinearSegment(a, _p, b);
        ++hits;
    }
    return hits % 2 == 1;
}

glm::vec2 Intersections::GetNearestPointOnRectanglePerimeter(const Engine::Rect& _r, const glm::vec2& _point)
{
    const float xMax = _r.xMax();
    const float yMax = _r.yMax();
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires.
    const glm::vec2 clamped(std::clamp(_point.x, _r.x, std::max(_r.x, xMax)),
                            std::clamp(_point.y, _r.y, std::max(_r.y, yMax)));
    if (!_r.Contains(_point))
        return clamped;
    const float left = std::fabs(clamped.x - _r.x);
    const float right = std::fabs(clamped.x - xMax);
    const float bottom = std::fabs(clamped.y - _r.y);
    const float top = std::fabs(clamped.y - yMax);
    // Exact comparison works because nearest is a copy of one of the four. In a rectangle from (0,
    // 0) to (10, 4), point (2, 1) has distances 2, 8, 1 and 3 and moves to (2, 0).
    const float nearest = std::min({left, right, bottom, top});
    if (nearest != bottom && nearest != top)
        return {left == nearest ? _r.x : xMax, clamped.y};
    return {clamped.x, bottom == nearest ? _r.y : yMax};
}

} // namespace Brindell::Maths::Geometry
