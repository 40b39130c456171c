/*
 * Checks that the tool's filter command prints a parsed text with its implied "and" written as &&,
 * or prints nothing but an error and exits with 1.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

TEST(FilterCommand, PrintsTheTextFormOfAParsedFilter)
{
    const auto result = ZtTest::RunTool({"filter", "--parse", "[3](a b) || c"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "[3](a && b) || c\n");
}

TEST(FilterCommand, ReportsATextThatDoesNotParse)
{
    const auto result = ZtTest::RunTool({"filter", "--parse", "a) b"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("parse error: ", 0), 0u) << result.err;
}
