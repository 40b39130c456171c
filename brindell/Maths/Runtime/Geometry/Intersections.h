// Plane-geometry tests in single precision, each formula evaluated in the order written: segments,
// lines and circles, triangles, polygons and rectangle perimeters.
#pragma once

#include "engine/core/Rect.h"

#include <glm/vec2.hpp>
#include <limits>
#include <vector>

namespace Brindell::Maths::Geometry
{

class Intersections
{
  public:
    Intersections() = delete;

    // Ends touching count (t and u of 0 or 1); parallel and collinear segments never intersect.
    // _intersection is (0, 0) unless they do.
    static bool AreSegmentsIntersecting(const glm::vec2& _segment1Point1, const glm::vec2& _segment1Point2,
                                        const glm::vec2& _segment2Point1, const glm::vec2& _segment2Point2,
                                        glm::vec2& _intersection);
    // 0 or 2 points of the infinite line through the two points (a tangent gives two equal points).
    static int CountLineCircleIntersection(const glm::vec2& _segmentP1, const glm::vec2& _segmentP2,
                                           const glm::vec2& _circleCenter, float _circleRadius,
                                           glm::vec2& _intersection1, glm::vec2& _intersection2);
    // Those of the line's points strictly inside the segment's box on both axes; a lone second point is
    // copied into _intersection1.
    static int CountSegmentCircleIntersection(const glm::vec2& _segmentP1, const glm::vec2& _segmentP2,
                                              const glm::vec2& _circleCenter, float _circleRadius,
                                              glm::vec2& _intersection1, glm::vec2& _intersection2);
    static float ComputePointSegmentDistance(const glm::vec2& _s1, const glm::vec2& _s2, const glm::vec2& _p);
    static bool AreApproximatelyEqual(float _a, float _b, float _tolerance = 1e-5f);
    static float CrossProduct2d(const glm::vec2& _a, const glm::vec2& _b);
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int GetVectorOrientation(const glm::vec2& _p, const glm::vec2& _q, const glm::vec2& _r,
                                    float _tolerance = 1e-4f);
    // Points on an edge count as inside, in either winding.
    static bool IsPointInsideTriangle(const glm::vec2& _pt, const glm::vec2& _t1, const glm::vec2& _t2,
                                      const glm::vec2& _t3);
    // Within the box of the two ends widened by _epsilon, bounds included.
    static bool IsPointOnColinearSegment(const glm::vec2& _segmentStart, const glm::vec2& _point,
                                         const glm::vec2& _segmentEnd,
                                         float _epsilon = std::numeric_limits<float>::denorm_min());
    // Ray casting to the right; a point on an edge counts as inside.
    static bool IsPointInsidePolygon(const std::vector<glm::vec2>& _polygon, const glm::vec2& _p);
    // An outside point is clamped onto the border; an inside one moves to its nearest edge (ties go to the
    // edges at y and yMax, then to x before xMax and y before yMax).
    static glm::vec2 GetNearestPointOnRectanglePerimeter(const Engine::Rect& _r, const glm::vec2& _point);

  private:
    static float GetLineSideOfPoint(const glm::vec2& _s1, const glm::vec2& _s2, const glm::vec2& _point);
};

} // namespace Brindell::Maths::Geometry
