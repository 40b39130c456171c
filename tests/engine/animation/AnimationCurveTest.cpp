// Keyframed curves: the cubic between keys meets their values and slopes; ends hold.
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, BetweenKeysTheCubicMeetsBothValuesAndSlopes)
{
    // Given in reverse time order on purpose, to show that the curve sorts its keys.
    const AnimationCurve ease({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    ASSERT_EQ(ease.Keys().front().time, 0.0f) << "keys are kept in time order";
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat ends the cubic is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f) << "flat slopes ease in";
    EXPECT_FLOAT_EQ(ease.Evaluate(-3.0f), 0.0f) << "before the first key";
    EXPECT_FLOAT_EQ(ease.Evaluate(9.0f), 1.0f) << "after the last key";

    // Rises 20 over 4 units of time, a slope of 5, so one unit after the start it reads 10 + 5 =
    // 15.
    const AnimationCurve line = AnimationCurve::Linear(2.0f, 10.0f, 6.0f, 30.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 15.0f) << "slopes are scaled to the segment's length";
    EXPECT_FLOAT_EQ(line.Evaluate(5.0f), 25.0f);

    AnimationCurve steps;
    EXPECT_EQ(steps.Evaluate(1.0f), 0.0f) << "no key";
    steps.AddKey({2.0f, 4.0f});
    EXPECT_EQ(steps.Evaluate(0.0f), 4.0f) << "one key holds its value everywhere";
    // AddKey returns the place the key took in time order, here before the key at 2.
    EXPECT_EQ(steps.AddKey({1.0f, 2.0f}), 0);
    EXPECT_EQ(steps.AddKey({3.0f, 8.0f}), 2);
    EXPECT_FLOAT_EQ(steps.Evaluate(2.0f), 4.0f) << "a key's own time gives its value";
}
