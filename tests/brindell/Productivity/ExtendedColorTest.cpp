/*
 * Compares a sample of the named colours with their expected channels, among them look-alike names
 * that hold different values.
 */
#include "brindell/Productivity/Runtime/ExtendedColor.h"

#include <gtest/gtest.h>

using Brindell::Productivity::ExtendedColor;

TEST(ExtendedColors, TellingRowsHoldTheirHundredths)
{
    struct Row
    {
        Engine::Color color;
        float r, g, b;
    };
    // Pairs that are easy to merge by mistake: gray is 0.75 but grey is 0.5, the same as gray50,
    // and avacado and avocado are two colours.
    const Row rows[] = {
        {ExtendedColor::_100_euro, 0.53f, 0.78f, 0.49f},
        {ExtendedColor::aliceblue, 0.94f, 0.97f, 1.0f},
        {ExtendedColor::antiquewhite1, 1.0f, 0.94f, 0.86f},
        {ExtendedColor::avacado, 0.64f, 0.76f, 0.34f},
        {ExtendedColor::avocado, 0.6f, 0.63f, 0.28f},
        {ExtendedColor::blue, 0.0f, 0.0f, 1.0f},
        {ExtendedColor::cyan, 0.0f, 1.0f, 1.0f},
        {ExtendedColor::gray, 0.75f, 0.75f, 0.75f},
        {ExtendedColor::grey, 0.5f, 0.5f, 0.5f},
        {ExtendedColor::gray1, 0.01f, 0.01f, 0.01f},
        {ExtendedColor::gray50, 0.5f, 0.5f, 0.5f},
        {ExtendedColor::gray99, 0.99f, 0.99f, 0.99f},
        {ExtendedColor::green, 0.0f, 0.5f, 0.0f},
        {ExtendedColor::magenta, 1.0f, 0.0f, 1.0f},
        {ExtendedColor::red, 1.0f, 0.0f, 0.0f},
        {ExtendedColor::white, 1.0f, 1.0f, 1.0f},
        {ExtendedColor::yellow, 1.0f, 1.0f, 0.0f},
        {ExtendedColor::zincwhite, 0.99f, 0.97f, 1.0f},
    };
    for (const Row& row : rows)
    {
        // The comparison is exact, so a channel must be the same float as the two-decimal literal.
        // A value computed as 135/255, about 0.5294, would fail against 0.53f.
        EXPECT_EQ(row.color.r, row.r);
        EXPECT_EQ(row.color.g, row.g);
        EXPECT_EQ(row.color.b, row.b);
        EXPECT_EQ(row.color.a, 1.0f);
    }
}
