// The main road through the real game, headless: a fresh profile, the auto-player on, and Return pressed
// every two seconds as a player who only ever takes the main button would.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
std::string ReturnEveryTwoSeconds(int _presses)
{
    std::ostringstream script;
    for (int press = 0; press < _presses; ++press)
        script << 0.5 + 2.0 * press << " key return\n";
    return script.str();
}

// The position of _text in _out at or after _from; npos when it is not there.
std::size_t After(const std::string& _out, const std::string& _text, std::size_t _from)
{
    return _from == std::string::npos ? std::string::npos : _out.find(_text, _from);
}
} // namespace

TEST(MainRoad, TheTutorialThenTwoLevelsWonFromTheLevelSelectAreRecorded)
{
    ZtTest::TempDir folder;
    const auto script = folder.Path() / "script.txt";
    ZtTest::WriteFile(script, ReturnEveryTwoSeconds(24));
    const auto run = ZtTest::RunGame({"--headless", "--autoplay", "--frames", "1500", "--data-dir",
                                      folder.Path().string(), "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& out = run.out;

    // Play on the landing leads a new player into the tutorial, which goes on with the first level.
    std::size_t at = After(out, "menu: section landing", 0);
    at = After(out, "play: level Tutorial", at);
    at = After(out, "play: level WorldBasics-1", at);
    ASSERT_NE(at, std::string::npos) << out;
    at = After(out, "play: victory", at);
    ASSERT_NE(at, std::string::npos) << "WorldBasics-1 is won\n" << out;
    // Next takes the player back to the level select, on the level the victory opened.
    at = After(out, "menu: section levels", at);
    at = After(out, "menu: selected WorldBasics-2 unlocked", at);
    ASSERT_NE(at, std::string::npos) << out;
    // Play from there: the second level, won in turn.
    at = After(out, "play: level WorldBasics-2", at);
    at = After(out, "menu: section game", at);
    at = After(out, "play: victory", at);
    ASSERT_NE(at, std::string::npos) << "WorldBasics-2 is won\n" << out;

    const auto dump = ZtTest::RunTool({"profile", (folder.Path() / "playerState.bin").string(), "--dump"});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("HasSeenTutorial: True"), std::string::npos) << dump.out;
    for (const char* level : {"WorldBasics-1", "WorldBasics-2"})
    {
        const std::size_t record = dump.out.find(std::string(level) + ":");
        ASSERT_NE(record, std::string::npos) << level << "\n" << dump.out;
        const std::size_t stars = dump.out.find("-unlockedStars: ", record);
        ASSERT_NE(stars, std::string::npos) << dump.out;
        EXPECT_GE(std::stoi(dump.out.substr(stars + 16)), 1) << level << " was won with a star";
    }
}
