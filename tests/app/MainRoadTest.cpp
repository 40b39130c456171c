// The main road through the real game: a fresh profile, the auto-player on, and Return pressed every two
// seconds as a player who only ever takes the main button would; headless, then in the window. Both ways
// in take it: the landing's Play, and a level asked for on the command line, which the menu plays as if
// the player had chosen it and whose end leads back into the same menu.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string ReturnEveryTwoSeconds(int _presses)
{
    std::ostringstream script;
    for (int press = 0; press < _presses; ++press)
        script << 0.5 + 2.0 * press << " key return\n";
    return script.str();
}

// The level's record in a dump of the profile: the stars it was won with, -1 when it has none.
int StarsOf(const std::string& _dump, const std::string& _level)
{
    const std::size_t record = _dump.find(_level + ":");
    if (record == std::string::npos)
        return -1;
    const std::size_t stars = _dump.find("-unlockedStars: ", record);
    return stars == std::string::npos ? -1 : std::stoi(_dump.substr(stars + 16));
}

// The position of _text in _out at or after _from; npos when it is not there.
std::size_t After(const std::string& _out, const std::string& _text, std::size_t _from)
{
    return _from == std::string::npos ? std::string::npos : _out.find(_text, _from);
}

// How the run comes into the game: by the landing's Play, or with the first level asked for.
struct WayIn
{
    const char* name;
    std::vector<std::string> arguments;
    // What the run shows before the tutorial.
    const char* first;
};

const std::vector<WayIn>& WaysIn()
{
    static const std::vector<WayIn> ways = {
        {"the landing", {}, "menu: section landing"},
        {"--level", {"--level", "WorldBasics-1"}, "menu: section game"},
    };
    return ways;
}

ZtTest::CommandResult RunWay(const WayIn& _way, std::vector<std::string> _arguments)
{
    _arguments.insert(_arguments.end(), _way.arguments.begin(), _way.arguments.end());
    return ZtTest::RunGame(_arguments);
}

// Where the run is back on the level select after the tutorial and the first level, on the level the
// victory opened (npos, with the failure said, when it is not); _victory is what shows the level won.
std::size_t BackOnTheLevelSelect(const std::string& _out, const char* _first, const char* _victory)
{
    // A new player comes into the tutorial, which goes on with the first level.
    std::size_t at = After(_out, _first, 0);
    at = After(_out, "play: level Tutorial", at);
    at = After(_out, "play: level WorldBasics-1", at);
    at = After(_out, _victory, at);
    EXPECT_NE(at, std::string::npos) << "WorldBasics-1 is won\n" << _out;
    // Next takes the player back to the level select, on the level the victory opened.
    at = After(_out, "menu: section levels", at);
    at = After(_out, "menu: selected WorldBasics-2 unlocked", at);
    EXPECT_NE(at, std::string::npos) << "back on the level select, on the level the victory opened\n" << _out;
    return at;
}
} // namespace

TEST(MainRoad, TheTutorialThenTwoLevelsWonFromTheLevelSelectAreRecorded)
{
    for (const WayIn& way : WaysIn())
    {
        SCOPED_TRACE(way.name);
        ZtTest::TempDir folder;
        const auto script = folder.Path() / "script.txt";
        ZtTest::WriteFile(script, ReturnEveryTwoSeconds(24));
        const auto run = RunWay(way, {"--headless", "--autoplay", "--frames", "1500", "--data-dir",
                                      folder.Path().string(), "--script", script.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::size_t at = BackOnTheLevelSelect(run.out, way.first, "play: victory");
        // Play from there: the second level, won in turn.
        at = After(run.out, "play: level WorldBasics-2", at);
        at = After(run.out, "menu: section game", at);
        at = After(run.out, "play: victory", at);
        EXPECT_NE(at, std::string::npos) << "WorldBasics-2 is won\n" << run.out;
        const auto dump =
            ZtTest::RunTool({"profile", (folder.Path() / "playerState.bin").string(), "--dump"});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_NE(dump.out.find("HasSeenTutorial: True"), std::string::npos) << dump.out;
        for (const char* level : {"WorldBasics-1", "WorldBasics-2"})
            EXPECT_GE(StarsOf(dump.out, level), 1) << level << " was won with a star\n" << dump.out;
    }
}

TEST(MainRoad, InTheWindowTheVictoryScreenLeadsBackToTheLevelSelectOnTheNextLevel)
{
    // Drawn for real, with time stepped a frame at a time so that the presses meet the same screens
    // however long the software renderer takes over a frame. The auto-player's losing answer is drawn at
    // random, a wrong door or a wait that the timer ends a second later, so the presses go on long enough
    // for either.
    for (const WayIn& way : WaysIn())
    {
        SCOPED_TRACE(way.name);
        ZtTest::TempDir folder;
        const auto script = folder.Path() / "script.txt";
        ZtTest::WriteFile(script, ReturnEveryTwoSeconds(14));
        const auto shot = folder.Path() / "last.png";
        // The frame count leaves room for a loading screen that takes more frames on a busy machine (it
        // loads against the real clock); the presses count from the first screen, so they meet the same
        // screens.
        const auto run = RunWay(way, {"--stepped-clock", "--size", "640x360", "--autoplay", "--frames", "900",
                                      "--data-dir", folder.Path().string(), "--script", script.string(),
                                      "--screenshot", shot.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        BackOnTheLevelSelect(run.out, way.first, "play: victory screen");
        EXPECT_TRUE(std::filesystem::exists(shot)) << "the window drew its frames";

        const auto dump =
            ZtTest::RunTool({"profile", (folder.Path() / "playerState.bin").string(), "--dump"});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_GE(StarsOf(dump.out, "WorldBasics-1"), 1) << dump.out;
    }
}

TEST(MainRoad, AClickOnThePlayAreaReleasesTheTutorialsWaitingRoom)
{
    // The first two rooms answered with keys; the third waits for a tap. One of the four directions is
    // its answer: only after a click does that key pass the room.
    const auto play = [](const std::string& _key, bool _click)
    {
        ZtTest::TempDir folder;
        const auto script = folder.Path() / "script.txt";
        std::ostringstream lines;
        lines << "1 key return\n4 key left\n7 key right\n";
        if (_click)
            lines << "12 press 640 320\n12.1 release 640 320\n";
        lines << "13 key " << _key << "\n16 quit\n";
        ZtTest::WriteFile(script, lines.str());
        const auto run = ZtTest::RunGame({"--headless", "--frames", "3000", "--data-dir",
                                          folder.Path().string(), "--script", script.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("play: room 2"), std::string::npos) << run.out;
        return run.out.find("play: passed 2") != std::string::npos;
    };
    std::string answer;
    for (const char* key : {"up", "right", "down", "left"})
        if (play(key, true))
        {
            EXPECT_TRUE(answer.empty()) << "two answers: " << answer << " and " << key;
            answer = key;
        }
    ASSERT_FALSE(answer.empty()) << "no key passed the third room after a click";
    EXPECT_FALSE(play(answer, false)) << "the third room took " << answer << " without waiting for a tap";
}

TEST(MainRoad, AMissInTheTutorialsThirdRoomWaitsForTheTapAgain)
{
    // The third room's timer starts on the tap. Left to run out, it rewinds the room, which then holds
    // still, sentence hidden, until the next tap: one rewind per tap, however long the player reads.
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "script.txt";
    ZtTest::WriteFile(script,
                      "1 key return\n4 key left\n7 key right\n12 press 640 320\n12.1 release 640 320\n"
                      "30 press 640 320\n30.1 release 640 320\n40 quit\n");
    const auto run = ZtTest::RunGame({"--headless", "--frames", "5000", "--data-dir", folder.Path().string(),
                                      "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t rewinds = 0;
    for (std::size_t at = run.out.find("play: rewound 2"); at != std::string::npos;
         at = run.out.find("play: rewound 2", at + 1))
        ++rewinds;
    EXPECT_EQ(rewinds, 2u) << run.out;
}
