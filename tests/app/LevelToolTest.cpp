#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using ZtTest::RunTool;

namespace
{
std::vector<std::string> LevelCommand(const std::string& _id, const std::string& _seed)
{
    return {"level", "--id", _id, "--seed", _seed, "--content", (ZtTest::FixturesDir() / "levels").string()};
}
} // namespace

// The golden files hold what each seed draws; ZT_UPDATE_GOLDEN=1 rewrites them after an intended change.
TEST(LevelTool, PrintsTheRunOfAFixtureLevelAsItsGoldenFile)
{
    const bool update = std::getenv("ZT_UPDATE_GOLDEN") != nullptr;
    struct Case
    {
        std::string level;
        std::string seed;
    };
    const std::vector<Case> cases = {
        {"golden", "1"}, {"golden", "20261226"}, {"hard_golden", "7"}, {"starts", "-3"}};
    for (const Case& c : cases)
    {
        const auto golden = ZtTest::GoldenDir() / ("level-" + c.level + "-seed" + c.seed + ".txt");
        const auto first = RunTool(LevelCommand(c.level, c.seed));
        const auto second = RunTool(LevelCommand(c.level, c.seed));
        ASSERT_EQ(first.exitCode, 0) << first.err;
        EXPECT_EQ(first.out, second.out);
        if (update)
            ZtTest::WriteFile(golden, first.out);
        EXPECT_EQ(first.out, ZtTest::ReadFile(golden)) << golden;
    }
}

TEST(LevelTool, TwoSeedsGiveDifferentRuns)
{
    const auto first = RunTool(LevelCommand("golden", "1"));
    const auto second = RunTool(LevelCommand("golden", "2"));
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_NE(first.out, second.out);
    EXPECT_EQ(first.out.rfind("level golden rooms 24 stars 8 16 24 seed 1 timer room\n", 0), 0u) << first.out;
}

TEST(LevelTool, WithoutASeedTheLevelsOwnSeedIsShownAndReplays)
{
    const auto result =
        RunTool({"level", "--id", "golden", "--content", (ZtTest::FixturesDir() / "levels").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string header = result.out.substr(0, result.out.find('\n'));
    const auto seedAt = header.find(" seed ") + 6;
    const std::string seed = header.substr(seedAt, header.find(' ', seedAt) - seedAt);
    EXPECT_EQ(RunTool(LevelCommand("golden", seed)).out, result.out);
}

TEST(LevelTool, RefusesAMissingLevelOrABadSeed)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string named;
    };
    const std::string fixtures = (ZtTest::FixturesDir() / "levels").string();
    const std::vector<Case> cases = {
        {{"level"}, "--id"},
        {{"level", "--id", "nowhere", "--content", fixtures}, "nowhere"},
        {{"level", "--id", "golden", "--seed", "x1", "--content", fixtures}, "x1"},
    };
    for (const Case& c : cases)
    {
        const auto result = RunTool(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(LevelTool, ABrokenLevelEndsWithItsMessagesInsteadOfHanging)
{
    const auto result = RunTool(LevelCommand("mix_zero", "1"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "level mix_zero rooms 5 stars 10 20 30 seed 1 timer room\n");
    EXPECT_NE(result.err.find("on Definition LevelDefinition #mix_zero"), std::string::npos) << result.err;
}
