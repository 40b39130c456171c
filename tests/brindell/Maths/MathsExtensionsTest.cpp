/*
 * Checks the static helpers on floats, vectors and rectangles by calling them with literal inputs
 * and comparing the results. The tests share no state, so they can run in any order. Where a
 * helper draws random numbers, the expected point is rebuilt from a second randomizer with the
 * same seed; without a seed just the bounds are checked. Several cases pin behaviour at the edges
 * of int and float: wrapping, saturation, signed zero and strict comparison.
 */
#include "brindell/Maths/Runtime/Extensions/FloatExtensions.h"
#include "brindell/Maths/Runtime/Extensions/RectExtensions.h"
#include "brindell/Maths/Runtime/Extensions/RectIntExtensions.h"
#include "brindell/Maths/Runtime/Extensions/Vector2Extensions.h"
#include "brindell/Maths/Runtime/Extensions/Vector3IntExtensions.h"
#include "brindell/Maths/Runtime/Extensions/Vector4Extensions.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Brindell::Maths;
using Brindell::Maths::Randomization::SeededRandomizer;

TEST(FloatExtensions, MultipliersReadAsTheirExtraPercentRoundingHalvesToEven)
{
    struct Case
    {
        float multiplier;
        float percent;
        std::string text;
    };
    // The last two rows tell the rounding rule: 100.5 goes down to 100 and gives 0, while 101.5
    // goes up to 102 and gives 2. Rounding halves away from zero would turn the first of them into
    // 1.
    const std::vector<Case> cases = {
        {1.25f, 25.0f, "25"},
        {0.9f, -10.0f, "-10"},
        {1.0f, 0.0f, "0"},
        // 1.005 x 100 is exactly 100.5 in single precision, 1.015 x 100 is 101.5.
        {1.005f, 0.0f, "0"},
        {1.015f, 2.0f, "2"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FloatExtensions::ExToAdditionalPercent(c.multiplier), c.percent) << c.multiplier;
        EXPECT_EQ(FloatExtensions::ExToAdditionalPercentStr(c.multiplier), c.text);
    }
}

TEST(FloatExtensions, EpsilonAndSignComparisonsWorkOnTheBits)
{
    // 1 +/- the smallest float rounds back to 1, so the default epsilon only works near zero.
    EXPECT_FALSE(FloatExtensions::ExEqualWithEpsilon(1.0f, 1.0f));
    EXPECT_TRUE(FloatExtensions::ExEqualWithEpsilon(0.0f, 0.0f));
    EXPECT_TRUE(FloatExtensions::ExEqualWithEpsilon(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(FloatExtensions::ExEqualWithEpsilon(1.0f, 1.2f, 0.1f));
    // The two zeros compare equal as floats but differ in their sign bit, and it is the bit that
    // counts here.
    EXPECT_FALSE(FloatExtensions::ExSameSign(0.0f, -0.0f));
    EXPECT_TRUE(FloatExtensions::ExSameSign(-1.0f, -5.0f));
    EXPECT_TRUE(FloatExtensions::ExSameSign(3.0f, 0.0f));
}

TEST(VectorExtensions, ComponentsAreReplacedAddedAndComparedInOrder)
{
    EXPECT_EQ(Vector2Extensions::ExWithY(glm::vec2(1, 2), 5), glm::vec2(1, 5));
    EXPECT_EQ(Vector2Extensions::ExAddX(glm::vec2(1, 2), 0.5f), glm::vec2(1.5f, 2));
    EXPECT_EQ(Vector4Extensions::ExWithW(glm::vec4(1, 2, 3, 4), 9), glm::vec4(1, 2, 3, 9));
    // The sum is expected to wrap from the largest int to the smallest. Plain signed addition
    // leaves that overflow undefined in C++.
    EXPECT_EQ(Vector3IntExtensions::ExAddZ(glm::ivec3(0, 0, std::numeric_limits<int>::max()), 1),
              glm::ivec3(0, 0, std::numeric_limits<int>::min()));
    EXPECT_TRUE(Vector2Extensions::ExEqualsWithEpsilon(glm::vec2(1, 2), glm::vec2(1.05f, 1.95f), 0.1f));
    EXPECT_FALSE(Vector2Extensions::ExEqualsWithEpsilon(glm::vec2(1, 2), glm::vec2(1.0f, 2.2f), 0.1f));
    // The comparison is strict: with an epsilon of 0 even identical vectors are not equal.
    EXPECT_FALSE(Vector4Extensions::ExEqualsWithEpsilon(glm::vec4(0), glm::vec4(0), 0.0f));
}

TEST(RectExtensions, SeededPositionsUseTwoValueDrawsOfTheirCopy)
{
    const Engine::Rect rect{10, 20, 4, 2};
    SeededRandomizer randomizer(42);
    // The randomizer is passed by value, so the two draws move the copy and the count of the
    // caller's object stays 0. The first draw places x and the second y; swapping them would
    // change seeded positions.
    const glm::vec2 position = RectExtensions::ExRandomPosition(rect, randomizer);
    SeededRandomizer replay(42);
    const float u1 = replay.Value();
    const float u2 = replay.Value();
    EXPECT_EQ(position, glm::vec2(10 + 4 * u1, 20 + 2 * u2));
    EXPECT_EQ(randomizer.GenerationCount(), 0);
    for (int i = 0; i < 100; ++i)
    {
        const glm::vec2 unseeded = RectExtensions::ExRandomPosition(rect);
        EXPECT_TRUE(unseeded.x >= 10 && unseeded.x <= 14 && unseeded.y >= 20 && unseeded.y <= 22);
    }
    // Conversion cuts towards zero rather than flooring, so -1.7 becomes -1 and -0.5 becomes 0.
    EXPECT_EQ(RectExtensions::ExToRectInt({-1.7f, 2.9f, 3.5f, -0.5f}), (Engine::RectInt{-1, 2, 3, 0}));
    // A float beyond the int range is held at the largest int.
    EXPECT_EQ(RectExtensions::ExToRectInt({3e9f, 0, 0, 0}).x, std::numeric_limits<int>::max());
}

TEST(RectExtensions, OnlyASegmentLeavingTheRectangleCrossesItsBorder)
{
    const Engine::Rect rect{0, 0, 10, 4};
    glm::vec2 hit;
    // Through the top-right corner: the edge at yMax is tried first.
    EXPECT_TRUE(RectExtensions::IntersectsWithSegment(rect, {5, 2}, {15, 6}, hit));
    EXPECT_EQ(hit, glm::vec2(10, 4));
    EXPECT_TRUE(RectExtensions::IntersectsWithSegment(rect, {5, 2}, {5, -2}, hit));
    EXPECT_EQ(hit, glm::vec2(5, 0));
    // Both ends outside, though it crosses: no test is made.
    EXPECT_FALSE(RectExtensions::IntersectsWithSegment(rect, {-5, 2}, {15, 2}, hit));
    // The failed call overwrites the earlier hit of (5, 0) with zero, so callers cannot keep an
    // old hit across calls.
    EXPECT_EQ(hit, glm::vec2(0, 0));
    EXPECT_FALSE(RectExtensions::IntersectsWithSegment(rect, {1, 1}, {2, 2}, hit));
}

TEST(RectIntExtensions, AreaWrapsAndContainmentTakesEitherSignOfSize)
{
    EXPECT_EQ(RectIntExtensions::ExArea({0, 0, 3, -4}), -12);
    // 65536 x 65536 is 2 to the power 32, whose low 32 bits are all zero.
    EXPECT_EQ(RectIntExtensions::ExArea({0, 0, 65536, 65536}), 0);
    EXPECT_TRUE(RectIntExtensions::ExContains({0, 0, 10, 10}, {0, 0, 10, 10}));
    // Negative sizes extend backwards: the outer rectangle spans 0 to 10 on both axes, the inner
    // one 2 to 5 in x and 3 to 8 in y.
    EXPECT_TRUE(RectIntExtensions::ExContains({10, 10, -10, -10}, {2, 8, 3, -5}));
    EXPECT_FALSE(RectIntExtensions::ExContains({0, 0, 10, 10}, {5, 5, 6, 1}));
}
