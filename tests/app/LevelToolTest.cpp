/*
 * Runs the command-line tool through RunTool and compares its exit code, output and error text
 * with what the fixture content should give. Several level tests take their arguments from
 * LevelCommand, while those that leave the seed out, pass bad options or read the tracks folder
 * spell theirs out. The tests share no state and need no order among themselves. Replay is checked
 * in three ways: one seed run twice, the text held against a golden file, and a seed read back
 * from the header line and run again.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

using ZtTest::RunTool;

namespace
{
// Fixes both the seed and the levels fixture folder, so a test of the level's own seed or of track
// content cannot use it.
std::vector<std::string> LevelCommand(const std::string& _id, const std::string& _seed)
{
    return {"level", "--id", _id, "--seed", _seed, "--content", (ZtTest::FixturesDir() / "levels").string()};
}
} // namespace

// The golden files hold what each seed draws; ZT_UPDATE_GOLDEN=1 rewrites them after an intended change.
TEST(LevelTool, PrintsTheRunOfAFixtureLevelAsItsGoldenFile)
{
    // The variable's presence is what counts, not its value: ZT_UPDATE_GOLDEN=0 rewrites the files
    // too.
    const bool update = std::getenv("ZT_UPDATE_GOLDEN") != nullptr;
    struct Case
    {
        std::string level;
        std::string seed;
    };
    // Level and seed also make the file name: {"starts", "-3"} reads level-starts-seed-3.txt,
    // where the dash before the 3 is the separator's place taken by "seed" and the minus sign. A
    // new row needs its golden file, which an update run writes.
    const std::vector<Case> cases = {
        {"golden", "1"}, {"golden", "20261226"}, {"hard_golden", "7"}, {"starts", "-3"}};
    for (const Case& c : cases)
    {
        const auto golden = ZtTest::GoldenDir() / ("level-" + c.level + "-seed" + c.seed + ".txt");
        const auto first = RunTool(LevelCommand(c.level, c.seed));
        const auto second = RunTool(LevelCommand(c.level, c.seed));
        // Stops the test before a failed run's output can be written over a golden file.
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // In an update run this is the comparison that still has force, since the golden file is
        // then compared with the text just written into it.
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
    // rfind with position 0 can match at the very start alone, so this asks whether the output
    // begins with the line; it gives 0 on a match and npos otherwise.
    EXPECT_EQ(first.out.rfind("level golden rooms 24 stars 8 16 24 seed 1 timer room\n", 0), 0u) << first.out;
}

TEST(LevelTool, WithoutASeedTheLevelsOwnSeedIsShownAndReplays)
{
    const auto result =
        RunTool({"level", "--id", "golden", "--content", (ZtTest::FixturesDir() / "levels").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string header = result.out.substr(0, result.out.find('\n'));
    // " seed " is six characters long, so the sum is where the number starts; the next space ends
    // it. From "... 24 seed 1 timer room" this takes "1".
    const auto seedAt = header.find(" seed ") + 6;
    const std::string seed = header.substr(seedAt, header.find(' ', seedAt) - seedAt);
    // The whole text must match, header included, so the seed shown has to be the one the rooms
    // were drawn with and one the command line accepts.
    EXPECT_EQ(RunTool(LevelCommand("golden", seed)).out, result.out);
}

TEST(LevelTool, RefusesAMissingLevelOrABadSeed)
{
    struct Case
    {
        std::vector<std::string> arguments;
        // Words the error text must contain, so that a case cannot pass by being refused for
        // another reason.
        std::string named;
        int exitCode; // 2 for a command line that is wrong in itself
    };
    const std::string fixtures = (ZtTest::FixturesDir() / "levels").string();
    // The unknown level is the one row that ends with 1: its command line is well formed, and it
    // is the content that lacks the id.
    const std::vector<Case> cases = {
        {{"level"}, "--id", 2},
        {{"level", "--id", "nowhere", "--content", fixtures}, "nowhere", 1},
        {{"level", "--id", "golden", "--seed", "x1", "--content", fixtures}, "x1", 2},
        // A seed of -1 would be drawn from the clock, silently another run each time.
        {{"level", "--id", "golden", "--seed", "-1", "--content", fixtures}, "-1 is not a fixed seed", 2},
        {{"level", "--id", "golden", "--sead", "1", "--content", fixtures}, "unknown option --sead", 2},
        {{"level", "--id", "golden", "--id", "golden", "--content", fixtures}, "--id is given twice", 2},
        {{"level", "golden", "--content", fixtures}, "unexpected word golden", 2},
    };
    for (const Case& c : cases)
    {
        const auto result = RunTool(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.named;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
        // A refusal prints nothing on the standard output, so a script reading it never takes an
        // error for a run.
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(LevelTool, ABrokenLevelEndsWithItsMessagesInsteadOfHanging)
{
    const auto result = RunTool(LevelCommand("mix_zero", "1"));
    EXPECT_EQ(result.exitCode, 0);
    // Compared as a whole: the header still announces 5 rooms, but no room line may follow the
    // column names. The exit code stays 0 and the trouble is told in the error text.
    EXPECT_EQ(result.out, "level mix_zero rooms 5 stars 10 20 30 seed 1 timer room\n"
                          "room | sequence | rule | doors up,right,down,left | ink | seconds | answers\n");
    EXPECT_NE(result.err.find("on Definition LevelDefinition #mix_zero"), std::string::npos) << result.err;
}

TEST(TrackTool, PrintsTheWorldsAndLevelsOfATrackInOrder)
{
    const auto result =
        RunTool({"track", "--id", "classic_ref", "--content", (ZtTest::FixturesDir() / "tracks").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Chosen pieces of the output, not all of it: the track has 4 worlds and two are listed here.
    const std::vector<std::string> expected = {
        "track classic_ref game ClassicTrack variant reference index 0 worlds 4 theme theme_classic\n",
        "world w1 order 1 levels 5 position 0,0,0 theme theme_classic stars 15 diamonds 75\n",
        "  level l2_3 game L2-3 order 3 global 8 rooms 10 stars 10,20,30 room time 1.500 modifiers - unlocks "
        "l3_1,cw1_1\n",
        "world w3 order 3 levels 3 position 32,0,0 theme theme_classic stars 9 diamonds 40\n",
        // A level timer's room time is the whole level's: marathon doubles the track's 20 seconds, and the
        // rooms and stars the level plays, beside those its record holds.
        "  level time_attack_marathon game L1-TAM order 2 global 13 rooms 20 stars 20,40,60 (authored rooms "
        "10 "
        "stars 10,20,30) room time 40.000 modifiers marathon,time_attack unlocks -\n",
        "totals stars 42 gold 14\n",
    };
    std::size_t at = 0;
    for (const std::string& line : expected)
    {
        const std::size_t found = result.out.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << result.out;
        // The next search starts behind this match, so the pieces must come in this order, with
        // other lines allowed between them. Searching from 0 each time would accept them in any
        // order.
        at = found + line.size();
    }
    const auto missing =
        RunTool({"track", "--id", "nowhere", "--content", (ZtTest::FixturesDir() / "tracks").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos);
}

TEST(LevelTool, TimeAttackLevelsTakeTheirTracksTime)
{
    const auto result = RunTool({"level", "--id", "time_attack_marathon", "--seed", "2", "--content",
                                 (ZtTest::FixturesDir() / "tracks").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Just the start of the output is compared, up to room 0. Its 40.000 seconds are the track's
    // 20 doubled by marathon, and "timer level" says that they are for the whole level, where the
    // other fixtures show "timer room".
    EXPECT_EQ(result.out.rfind("level time_attack_marathon rooms 20 stars 20 40 60 seed 2 timer level\n"
                               "room | sequence | rule | doors up,right,down,left | ink | seconds | answers\n"
                               "0 | a_up | up | white,white,white,white | up | 40.000 | up\n",
                               0),
              0u)
        << result.out;
}

// A hardening level dresses each section in its level's theme and announces every section after the first.
TEST(LevelTool, ShowsTheAnnouncementsAndThemesOfModifiersAtTheirRooms)
{
    const auto result = RunTool({"level", "--id", "hardening_level", "--seed", "3", "--content",
                                 (ZtTest::FixturesDir() / "tracks").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> events; // "<event> before room <n>"
    std::istringstream lines(result.out);
    std::string line;
    // Message and theme lines seen since the last room line. They are printed ahead of the room
    // they belong to, so they wait here until its number is known.
    std::vector<std::string> pending;
    while (std::getline(lines, line))
    {
        if (line.rfind("message ", 0) == 0 || line.rfind("theme ", 0) == 0)
            pending.push_back(line);
        else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
        {
            // A room line starts with its number, so "10 | ..." gives "10".
            const std::string room = line.substr(0, line.find(' '));
            for (const std::string& event : pending)
                events.push_back(event + " before room " + room);
            // Without this, the events of room 0 would be counted again at every later room.
            pending.clear();
        }
    }
    // Exact list and order: room 0 has a theme but no message, and at rooms 10 and 20 the message
    // comes before the theme.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "theme theme_classic before room 0", "message game.messages.harder before room 10",
                          "theme theme_world2 before room 10", "message game.messages.harder before room 20",
                          "theme theme_classic before room 20"}));
}
