#include "game/app/Bezier.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using Brindell::Zintar2::App::Bezier;

namespace
{
const Bezier ARCH({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
// Control points evenly spaced on a line of length 10.
const Bezier STRAIGHT({0.0f, 0.0f, 0.0f}, {10.0f / 3.0f, 0.0f, 0.0f}, {20.0f / 3.0f, 0.0f, 0.0f},
                      {10.0f, 0.0f, 0.0f});

void ExpectNear(const glm::vec3& _actual, const glm::vec3& _expected, float _tolerance = 1e-5f)
{
    EXPECT_NEAR(_actual.x, _expected.x, _tolerance);
    EXPECT_NEAR(_actual.y, _expected.y, _tolerance);
    EXPECT_NEAR(_actual.z, _expected.z, _tolerance);
}
} // namespace

TEST(Bezier, StartsAndEndsOnItsEndPointsAndBendsTowardItsTangents)
{
    ExpectNear(ARCH.GetPointAtPercent(0.0f), ARCH.startPoint);
    ExpectNear(ARCH.GetPointAtPercent(1.0f), ARCH.endPoint);
    ExpectNear(ARCH.GetPointAtPercent(0.5f), {0.5f, 0.75f, 0.0f});
}

TEST(Bezier, TheDerivativeIsThreeTimesTheDeCasteljauTangent)
{
    for (float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f})
        ExpectNear(ARCH.GetTangent2AtPercent(t), 3.0f * ARCH.GetTangentAtPercent(t));
}

TEST(Bezier, AStraightCurveMeasuresAndWalksLikeItsLine)
{
    EXPECT_NEAR(STRAIGHT.GetLength(0.0f, 1.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(STRAIGHT.GetStraightDistance(), 10.0f, 1e-4f);
    glm::vec3 position;
    EXPECT_NEAR(STRAIGHT.GetPointAtDistance(4.0f, position), 4.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(position, STRAIGHT.startPoint), 4.0f, 1e-3f);
}

TEST(Bezier, EdgeCasesOfLengthAndDistance)
{
    glm::vec3 position;
    EXPECT_EQ(STRAIGHT.GetPointAtDistance(0.0f, position), 0.0f);
    ExpectNear(position, STRAIGHT.startPoint);
    EXPECT_EQ(STRAIGHT.GetLength(0, 0.0f, 1.0f), 0.0f);
    // Asking for more than a step of the straight distance: no walk, the end point.
    EXPECT_EQ(STRAIGHT.GetPointAtDistance(1000.0f, position), 0.0f);
    ExpectNear(position, STRAIGHT.endPoint);
    // Longer than the curve: the whole curve is walked and the end point given.
    EXPECT_NEAR(ARCH.GetPointAtDistance(5.0f, position, 100), ARCH.GetLength(0.0f, 1.0f), 1e-5f);
    ExpectNear(position, ARCH.endPoint);
}
