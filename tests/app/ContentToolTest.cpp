#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using ZtTest::RunTool;

TEST(ContentTool, TheShippedContentPassesEveryCheck)
{
    const auto result = RunTool({"content", "--check", "--content", ZtTest::ContentDir().string()});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string summary = result.out.substr(result.out.rfind("content: "));
    EXPECT_EQ(summary.rfind("content: 0 problems;", 0), 0u) << summary;
    for (const char* count :
         {"providers used 188/188", "modifier classes used 12/12", "classic worlds 12", "_tracks 4,"})
        EXPECT_NE(summary.find(count), std::string::npos) << count << " in " << summary;
}

TEST(ContentTool, ReportsEachBrokenReferenceWithItsRecordAndFails)
{
    const auto result = RunTool({"content", "--check", "--seeds", "5", "--content",
                                 (ZtTest::FixturesDir() / "content-broken").string()});
    EXPECT_EQ(result.exitCode, 1);
    const std::vector<std::string> expectedLines = {
        "nowhere: unknown provider Directions.Nowhere\n",
        "Triple-1: no sequence of one room in the mix: a run may be unable to finish\n",
        "Absent-1: start sequence absent is not in _sequences\n",
        "Absent-1: modifier NoSuchTwist is not in _level_modifiers\n",
        "Good-1: unlocks the unknown level Ghost-1\n",
        "Untagged-1: missing the tag gameId\n",
        "Untagged-1: no FR translation for levels.level.Untagged-1.title\n",
        "content: Directions.Left: provider used by no sequence definition\n",
    };
    for (const std::string& line : expectedLines)
        EXPECT_NE(result.out.find(line), std::string::npos) << line << "\nin\n" << result.out;
    EXPECT_EQ(result.out.find("Good-1: no "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("_levels 4, _sequences 3"), std::string::npos) << result.out;
}

TEST(ContentTool, RefusesABadSeedCountAndAMissingMode)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"content"},
                                                      {"content", "--check", "--seeds", "many"},
                                                      {"content", "--check", "--seeds", "-1"},
                                                      {"content", "--check", "--content"}})
    {
        const auto result = RunTool(arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments.back();
        EXPECT_FALSE(result.err.empty()) << arguments.back();
    }
}
