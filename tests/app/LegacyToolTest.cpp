// The tool's "legacy" command plays a level of the older campaign from the real tables.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sstream>

using ZtTest::RunTool;

TEST(LegacyTool, PrintsEveryRoomOfAStoryLevelTheSameForOneSeed)
{
    const auto result = RunTool({"legacy", "--world", "0", "--level", "0", "--seed", "3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::vector<std::string> rooms;
    for (std::string line; std::getline(lines, line);)
        rooms.push_back(line);
    // The tool prints one line for each room, so 30 lines stand for 30 rooms.
    ASSERT_EQ(rooms.size(), 30u);
    // Each prefix is a room's index, a tab, its move and another tab. Searching backwards from
    // position 0 can only match at the very start of the line.
    const char* opening[] = {"0\tup\t", "1\tdown\t", "2\tleft\t", "3\tright\t"};
    for (int room = 0; room < 4; ++room)
        EXPECT_EQ(rooms[static_cast<std::size_t>(room)].rfind(opening[room], 0), 0u)
            << rooms[static_cast<std::size_t>(room)];
    // A second run with the same seed must print exactly the same text.
    EXPECT_EQ(RunTool({"legacy", "--world", "0", "--level", "0", "--seed", "3"}).out, result.out);
}

TEST(LegacyTool, RefusesLevelsAndNumbersItCannotPlay)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string message;
        int exitCode; // 2 for a command line that is wrong in itself
    };
    // The -1 must be read as the value of --level and refused for its range, not taken for another
    // flag.
    const std::vector<Case> cases = {
        {{"legacy", "--world", "12", "--level", "0"}, "has no world 12 level 0", 2},
        {{"legacy", "--world", "0", "--level", "-1"}, "--level: must be 0 or more, not -1", 2},
        {{"legacy", "--seed", "x"}, "--seed", 2},
        {{"legacy", "--world"}, "--world needs 1 value", 2},
    };
    for (const Case& c : cases)
    {
        const auto result = RunTool(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

TEST(LegacyTool, PrintsTheLiarWorldsLevelsAndTheWholeEndlessRun)
{
    struct Case
    {
        std::vector<std::string> arguments;
        // One entry for each "# world " heading in the output, in the order printed.
        std::vector<int> roomsPerLevel;
        int fewestLies;
    };
    // World 9 without --level prints three levels of 30 rooms. The endless run prints ten levels:
    // the first nine add up to 185 rooms, and 572 in the last bring it to 757.
    const std::vector<Case> cases = {
        {{"legacy", "--world", "9", "--seed", "5"}, {30, 30, 30}, 30},
        {{"legacy", "--endless", "--seed", "5"}, {5, 10, 10, 20, 20, 30, 30, 30, 30, 572}, 1},
    };
    for (const Case& c : cases)
    {
        const auto result = RunTool(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(result.err.empty()) << result.err;
        std::istringstream lines(result.out);
        std::vector<int> roomsPerLevel;
        int lies = 0;
        for (std::string line; std::getline(lines, line);)
        {
            if (line.rfind("# world ", 0) == 0)
            {
                // A heading opens a new count at 0, and the room lines below it add to that count
                // until the next heading.
                roomsPerLevel.push_back(0);
                continue;
            }
            // A room line before the first heading must stop the test here, because back() on an
            // empty vector is undefined.
            ASSERT_FALSE(roomsPerLevel.empty()) << line;
            // The room's index counts from 0 in each level.
            EXPECT_EQ(line.rfind(std::to_string(roomsPerLevel.back()) + "\t", 0), 0u) << line;
            // Raised only after the check above, so the count so far is the index expected: the
            // third room of a level finds 2 and must begin with "2" and a tab.
            ++roomsPerLevel.back();
            // The leading tab ties the match to the start of a field, and a line counts once
            // however often it matches.
            if (line.find("\tlie ") != std::string::npos)
                ++lies;
        }
        EXPECT_EQ(roomsPerLevel, c.roomsPerLevel) << c.arguments[1];
        // The liar world lies throughout; the endless run's last level opens on the liar's pool.
        EXPECT_GE(lies, c.fewestLies) << c.arguments[1];
    }
}
