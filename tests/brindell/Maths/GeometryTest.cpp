/*
 * Checks plane geometry helpers with small figures whose results can be worked out by hand:
 * crossings of segments, lines and circles, distances, orientation, inclusion, nearest edge points
 * and the sorting of points around a pivot. The helpers are static and the tests share no state,
 * so their order does not matter. Many cases sit on a boundary, such as touching ends, points on
 * an edge, ties and degenerate input, because that is where the functions have to choose.
 */
#include "brindell/Maths/Runtime/Geometry/Intersections.h"
#include "brindell/Maths/Runtime/Geometry/Polygon.h"

#include <gtest/gtest.h>
#include <vector>

using Brindell::Maths::Geometry::Intersections;
using Brindell::Maths::Geometry::Polygon;

TEST(SegmentIntersection, TouchingEndsMeetAndCollinearOverlapsDoNot)
{
    struct Case
    {
        glm::vec2 a1, a2, b1, b2;
        bool hit;
        glm::vec2 point;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {1, 0}, {1, 0}, {2, 5}, true, {1, 0}},  // end to end
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}}, // collinear overlap
        {{0, 0}, {1, 1}, {0, 1}, {1, 2}, false, {0, 0}}, // parallel
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {0, 0}},
    };
    for (const Case& c : cases)
    {
        // Starts at a value no case expects, which shows that the function writes the point on a
        // miss too, setting it to (0, 0).
        glm::vec2 point(7, 7);
        EXPECT_EQ(Intersections::AreSegmentsIntersecting(c.a1, c.a2, c.b1, c.b2, point), c.hit);
        EXPECT_EQ(point, c.point);
    }
}

TEST(CircleIntersection, LinesGiveTwoPointsAndSegmentsOnlyThoseStrictlyWithin)
{
    glm::vec2 first, second;
    // At height 0.5 the unit circle is met at x = ±sqrt(1 - 0.25), about ±0.866. The first point
    // is the one further along the line's direction.
    EXPECT_EQ(Intersections::CountLineCircleIntersection({-2, 0.5f}, {2, 0.5f}, {0, 0}, 1, first, second), 2);
    EXPECT_NEAR(first.x, 0.8660254f, 1e-5f);
    EXPECT_NEAR(second.x, -0.8660254f, 1e-5f);
    // Two equal ends define no line, so the count is 0 even though the point is the circle's
    // centre.
    EXPECT_EQ(Intersections::CountLineCircleIntersection({0, 0}, {0, 0}, {0, 0}, 1, first, second), 0);
    EXPECT_EQ(Intersections::CountLineCircleIntersection({-2, 3}, {2, 3}, {0, 0}, 1, first, second), 0);
    // A vertical segment never counts a point: no x lies strictly between equal ends.
    EXPECT_EQ(Intersections::CountSegmentCircleIntersection({0, -2}, {0, 2}, {0, 0}, 1, first, second), 0);
    // Only the second point lies within: it is copied into the first.
    EXPECT_EQ(
        Intersections::CountSegmentCircleIntersection({-3, -3.1f}, {-0.2f, -0.3f}, {0, 0}, 1, first, second),
        1);
    // The line y = x - 0.1 meets the circle near x = 0.755 and x = -0.655, and just the latter
    // lies between -3 and -0.2.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Intersections::CountSegmentCircleIntersection({-2, -1.9f}, {2, 2.1f}, {0, 0}, 1, first, second),
              2);
}

TEST(PointTests, DistanceOrientationTrianglesAndCollinearity)
{
    EXPECT_FLOAT_EQ(Intersections::ComputePointSegmentDistance({0, 0}, {4, 0}, {2, 3}), 3.0f);
    // The nearest point is the end (4, 0), not a point on the line beyond it, so the offset (3, 4)
    // gives 5. The zero-length segment below is measured from its single point in the same way.
    EXPECT_FLOAT_EQ(Intersections::ComputePointSegmentDistance({0, 0}, {4, 0}, {7, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Intersections::ComputePointSegmentDistance({1, 1}, {1, 1}, {4, 5}), 5.0f);
    EXPECT_TRUE(Intersections::AreApproximatelyEqual(1.0f, 1.000005f));
    EXPECT_FALSE(Intersections::AreApproximatelyEqual(1.0f, 1.0001f));
    EXPECT_EQ(Intersections::CrossProduct2d({1, 0}, {0, 1}), 1.0f);
    // 0 stands for three points in line, 1 for a clockwise turn and 2 for a counter-clockwise one.
    EXPECT_EQ(Intersections::GetVectorOrientation({0, 0}, {1, 1}, {2, 2}), 0);
    EXPECT_EQ(Intersections::GetVectorOrientation({0, 0}, {0, 1}, {1, 1}), 1);
    EXPECT_EQ(Intersections::GetVectorOrientation({0, 0}, {1, 1}, {0, 2}), 2);

    const glm::vec2 a(0, 0), b(4, 0), c(0, 4);
    EXPECT_TRUE(Intersections::IsPointInsideTriangle({1, 1}, a, b, c));
    // The same corners in the opposite winding must give the same result.
    EXPECT_TRUE(Intersections::IsPointInsideTriangle({1, 1}, a, c, b));
    EXPECT_TRUE(Intersections::IsPointInsideTriangle({2, 0}, a, b, c)); // on an edge
    EXPECT_FALSE(Intersections::IsPointInsideTriangle({3, 3}, a, b, c));

    // The middle argument is the point tested. The three points must already be in line; the
    // function then decides whether the point lies between the ends, which are included and may
    // come in either order.
    EXPECT_TRUE(Intersections::IsPointOnColinearSegment({0, 0}, {2, 0}, {4, 0}));
    EXPECT_TRUE(Intersections::IsPointOnColinearSegment({4, 0}, {4, 0}, {0, 0}));
    EXPECT_FALSE(Intersections::IsPointOnColinearSegment({0, 0}, {5, 0}, {4, 0}));
}

TEST(PolygonInclusion, RayCastingCountsEdgesAndPointsOnTheBorder)
{
    const std::vector<glm::vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(Intersections::IsPointInsidePolygon(square, {0.5f, 0.5f}));
    EXPECT_TRUE(Intersections::IsPointInsidePolygon(square, {1, 0.5f}));
    EXPECT_FALSE(Intersections::IsPointInsidePolygon(square, {2, 0.5f}));
    EXPECT_FALSE(Intersections::IsPointInsidePolygon(square, {-1, 0.5f}));
    // The vertex (2, 1) cuts a notch into the top side, so (2, 3) is outside although it lies
    // within the bounding box.
    const std::vector<glm::vec2> concave = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(Intersections::IsPointInsidePolygon(concave, {1, 1}));
    EXPECT_FALSE(Intersections::IsPointInsidePolygon(concave, {2, 3}));
    // Two points enclose nothing, so even a point on the line between them is outside.
    EXPECT_FALSE(Intersections::IsPointInsidePolygon({{0, 0}, {1, 1}}, {0.5f, 0.5f}));
}

TEST(RectanglePerimeter, PointsMoveToTheNearestEdgeWithTiesToTheHorizontalOnes)
{
    const Engine::Rect rect{0, 0, 10, 4};
    struct Case
    {
        glm::vec2 point;
        glm::vec2 nearest;
    };
    // (5, 2) is 2 away from both horizontal edges and goes to the one at y = 0. Points outside are
    // first brought to the border, so (12, 1) becomes (10, 1) and (-3, -3) the corner.
    const std::vector<Case> cases = {
        {{3, 1}, {3, 0}},  {{5, 2}, {5, 0}},    {{12, 1}, {10, 1}}, {{1, 2}, {0, 2}},
        {{9, 2}, {10, 2}}, {{4, 3.5f}, {4, 4}}, {{-3, -3}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Intersections::GetNearestPointOnRectanglePerimeter(rect, c.point), c.nearest)
            << c.point.x << "," << c.point.y;
}

TEST(PolygonSort, PointsGoRoundTheLowestOneClockwise)
{
    // (0, 0) and (1, 0) are equally low, so the rightmost, (1, 0), becomes the pivot although it
    // comes fourth here.
    std::vector<glm::vec2> points = {{0, 1}, {1, 1}, {-1, 0.5f}, {1, 0}, {0, 0}, {2, 2}};
    Polygon::SortPoints(points);
    // Around (1, 0), the lowest and then rightmost point: from the widest angle down, each point before
    // those clockwise of it.
    const std::vector<glm::vec2> expected = {{1, 0}, {0, 0}, {-1, 0.5f}, {0, 1}, {1, 1}, {2, 2}};
    // Seen from the pivot the other points lie at about 180, 166, 135, 90 and 63 degrees.
    EXPECT_EQ(points, expected);
    std::vector<glm::vec2> empty;
    Polygon::SortPoints(empty);
    EXPECT_TRUE(empty.empty());
}
