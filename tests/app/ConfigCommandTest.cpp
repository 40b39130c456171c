/*
 * Runs the tool's config and pick commands on small fixture folders and compares exit codes and
 * printed text. A successful answer is read from standard output, a refusal from standard error
 * with exit code 1.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using ZtTest::FixturesDir;
using ZtTest::RunTool;

TEST(ConfigCommand, ListsIdsInStoredOrderWithARepeatedKeyOnce)
{
    const std::string content = (FixturesDir() / "config-key-order").string();
    const auto list = RunTool({"config", "--content", content, "--list", "_filters"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // The whole output is compared, so order and repeats both count: b before a shows that the ids
    // are not sorted, and a second line for a repeated key would fail.
    EXPECT_EQ(list.out, "b\na\n");
    const auto databases = RunTool({"config", "--content", content, "--databases"});
    EXPECT_EQ(databases.out, "_filters\n");
    const auto missing = RunTool({"config", "--content", content, "--list", "_nothing"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no database \"_nothing\""), std::string::npos);
}

TEST(PickCommand, TheSameSeedDrawsTheSameIdAndTheCallersCountStaysZero)
{
    const std::vector<std::string> arguments = {"pick",
                                                "--content",
                                                (FixturesDir() / "config-pick").string(),
                                                "--db",
                                                "_shapes",
                                                "--filter",
                                                "filled || @round",
                                                "--seed",
                                                "42"};
    const auto first = RunTool(arguments);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // The second run gets the very same arguments, seed included, so any difference comes from the
    // draw itself.
    EXPECT_EQ(RunTool(arguments).out, first.out);
    const auto newline = first.out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    const std::string id = first.out.substr(0, newline);
    // Any of the four ids will do: the test holds the draw to be repeatable, not to a particular
    // result.
    EXPECT_TRUE(id == "disc" || id == "egg" || id == "ring" || id == "box") << id;
    EXPECT_EQ(first.out.substr(newline + 1), "count 0\n");

    const auto bad = RunTool({"pick", "--content", (FixturesDir() / "config-pick").string(), "--db",
                              "_shapes", "--filter", "a))", "--seed", "1"});
    EXPECT_EQ(bad.exitCode, 1);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(bad.err.rfind("parse error: ", 0), 0u);
}
