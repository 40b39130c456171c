// The daily and weekly levels played are the day's: the copy generated for the date, with the modifiers
// and stars the tool shows for that date, and the day's own id in the profile.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

TEST(DailyPlay, TheDailyAndWeeklyLevelsPlayedAreTheDaysAsTheToolShowsThem)
{
    for (const std::string authored : {"Daily1", "Weekly1"})
    {
        ZtTest::TempDir folder;
        // A headless run asks nothing of the network: the device's date is played.
        const auto run = ZtTest::RunGame(
            {"--headless", "--frames", "40", "--data-dir", folder.Path().string(), "--level", authored});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::smatch found;
        ASSERT_TRUE(std::regex_search(run.out, found,
                                      std::regex("play: (daily|weekly) (" + authored +
                                                 "-([0-9]{4})([0-9]{2})([0-9]{2})) of the device date, "
                                                 "modifiers ([^ ]+) stars ([0-9 ]+)\n")))
            << run.out;
        const std::string date = found[3].str() + "-" + found[4].str() + "-" + found[5].str();
        const auto tool = ZtTest::RunTool({"daily", "--date", date});
        ASSERT_EQ(tool.exitCode, 0) << tool.err;
        const std::size_t line = tool.out.find(found[2].str() + " ");
        ASSERT_NE(line, std::string::npos) << tool.out << "\n" << found[2];
        const std::string expected = tool.out.substr(line, tool.out.find('\n', line) - line);
        EXPECT_NE(expected.find(" modifiers " + found[6].str() + " "), std::string::npos) << expected;
        EXPECT_NE(expected.find(" stars " + found[7].str() + " "), std::string::npos) << expected;
    }
}
