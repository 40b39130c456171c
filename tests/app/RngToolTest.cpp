/*
 * Runs the tool's random number command with fixed seeds and compares the printed numbers exactly,
 * so a change to the generator, the range mapping or the number format fails here. A second table
 * holds refused command lines, which must exit with 2, name the offending part and print no
 * numbers.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using ZtTest::RunTool;

TEST(RngTool, PrintsTheDrawsOfOneRandomizer)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string out;
    };
    // The three output modes agree for seed 42: 1434747710 / 2147483647 is about 0.668, and times
    // 4 that is 2.67, matching the first range value, 2. The upper bound 4 does not appear. Asking
    // for zero draws is valid and prints an empty line.
    const std::vector<Case> cases = {
        {{"rng", "--seed", "42", "--raw", "3"}, "1434747710 302596119 269548474\n"},
        {{"rng", "--seed", "2147483647", "--raw", "3"}, "1559595546 1755192844 1649316172\n"},
        {{"rng", "--seed", "42", "--range", "0", "4", "--count", "10"}, "2 0 0 2 0 1 2 2 0 3\n"},
        {{"rng", "--seed", "42", "--value", "--count", "1"}, "0.668106437\n"},
        {{"rng", "--seed", "42", "--raw", "0"}, "\n"},
    };
    for (const Case& c : cases)
    {
        const auto result = RunTool(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
    }
}

TEST(RngTool, RefusesMalformedNumbersNamingThem)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string named;
    };
    // Seeds end at 2147483647, so 2147483648 is refused rather than wrapped. A missing or
    // incomplete option is named itself, a malformed value is quoted.
    const std::vector<Case> cases = {
        {{"rng", "--raw", "3"}, "--seed"},
        {{"rng", "--seed", "4x2", "--raw", "3"}, "4x2"},
        {{"rng", "--seed", "2147483648", "--raw", "3"}, "2147483648"},
        {{"rng", "--seed", "1", "--raw", "-1"}, "-1"},
        {{"rng", "--seed", "1", "--range", "0", "--count", "3"}, "--range"},
        {{"rng", "--seed", "1", "--value"}, "--count"},
        {{"rng", "--seed", "1"}, "--raw"},
    };
    for (const Case& c : cases)
    {
        const auto result = RunTool(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}
