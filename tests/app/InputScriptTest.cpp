/*
 * Checks how a text of timed events becomes a list of input events, and how the headless game
 * follows such a text. Three of the tests call the parser directly: a good text gives events in
 * time order, a bad one gives no value and fills in an error that names the line. The other test
 * hands script files to the game, where a script that cannot be read ends the start with exit code
 * 2.
 */
#include "app/game/InputScript.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using Engine::InputEventType;
using Zintar2Game::ParseInputScript;

TEST(InputScript, ReadsTimedKeysPointersAndQuitInTimeOrder)
{
    std::string error;
    // The key line at 0.5 stands after the one at 1.1 on purpose, so the result is right only if
    // the events are sorted by time. The comment line and the blank line give no events.
    const auto events = ParseInputScript("# a swipe, then a key\n"
                                         "1.0 press 10 20\n"
                                         "1.1 move 30 20 2\n"
                                         "\n"
                                         "0.5 key up\n"
                                         "1.2 release 50 20\n"
                                         "2 focus off\n"
                                         "2.5 minimise\n"
                                         "2.6 restore\n"
                                         "2.7 focus on\n"
                                         "3 quit\n",
                                         error);
    ASSERT_TRUE(events.has_value()) << error;
    std::vector<std::pair<InputEventType, double>> seen;
    for (const auto& event : *events)
        seen.emplace_back(event.type, event.time);
    // Nine script lines make ten events, because a key line gives both a press and a release 0.05
    // seconds later, here at 0.5 and 0.55. The times are compared exactly, without a tolerance.
    const std::vector<std::pair<InputEventType, double>> expected = {
        {InputEventType::KeyDown, 0.5},      {InputEventType::KeyUp, 0.55},
        {InputEventType::PointerDown, 1.0},  {InputEventType::PointerMove, 1.1},
        {InputEventType::PointerUp, 1.2},    {InputEventType::FocusChanged, 2.0},
        {InputEventType::PauseChanged, 2.5}, {InputEventType::PauseChanged, 2.6},
        {InputEventType::FocusChanged, 2.7}, {InputEventType::Quit, 3.0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ((*events)[0].key, Engine::Key::Up);
    // The press line has no third number, so its pointer is -1; the move line ends in 2, which
    // becomes its pointer.
    EXPECT_EQ((*events)[2].pointerId, -1);
    EXPECT_EQ((*events)[3].pointerId, 2);
    EXPECT_FLOAT_EQ((*events)[3].x, 30.0f);
    EXPECT_FALSE((*events)[5].focused);
    EXPECT_TRUE((*events)[6].paused);
    EXPECT_FALSE((*events)[7].paused);
    EXPECT_TRUE((*events)[8].focused);
}

TEST(InputScript, RefusesLinesItCannotReadNamingTheLine)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 key sideways", "line 1: unknown key: sideways"},
        {"ok\n", "line 1: expected a time in seconds"},
        {"\n2 press 10", "line 2: press needs X and Y"},
        {"1 jump", "line 1: unknown event: jump"},
        {"1 quit now", "line 1: unexpected word: now"},
        {"-1 quit", "line 1: expected a time and an event"},
        {"1 focus maybe", "line 1: focus needs on or off"},
    };
    for (const auto& [text, message] : cases)
    {
        std::string error;
        EXPECT_FALSE(ParseInputScript(text, error).has_value()) << text;
        EXPECT_EQ(error, message);
    }
}

TEST(InputScript, TheHeadlessGameStopsWhereItsScriptQuits)
{
    ZtTest::TempDir folder;
    ZtTest::WriteFile(folder.Path() / "quit.txt", "0.2 key up\n0.5 quit\n");
    ZtTest::WriteFile(folder.Path() / "broken.txt", "0.2 key nowhere\n");
    const auto quits =
        ZtTest::RunGame({"--headless", "--frames", "100000", "--data-dir", folder.Path().string(), "--script",
                         (folder.Path() / "quit.txt").string()});
    EXPECT_EQ(quits.exitCode, 0) << quits.err;
    const auto broken = ZtTest::RunGame(
        {"--headless", "--frames", "10", "--script", (folder.Path() / "broken.txt").string()});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("line 1: unknown key: nowhere"), std::string::npos) << broken.err;
}

TEST(InputScript, LettersComeWithTheirCharacterCodeAndTheDeveloperKeysByName)
{
    std::string error;
    const auto events = ParseInputScript("0.5 key b\n1 key f1\n1.5 key tab\n1.6 key f12\n", error);
    ASSERT_TRUE(events.has_value()) << error;
    // Four key lines give a press and a release each, so the presses sit at the even indexes 0, 2,
    // 4 and 6.
    ASSERT_EQ(events->size(), 8u);
    // A letter has no Key value of its own here: it arrives as Other, and keyCode tells which
    // letter it was.
    EXPECT_EQ((*events)[0].key, Engine::Key::Other);
    EXPECT_EQ((*events)[0].keyCode, 'b');
    EXPECT_EQ((*events)[1].keyCode, 'b') << "released as it was pressed";
    EXPECT_EQ((*events)[2].key, Engine::Key::F1);
    EXPECT_EQ((*events)[4].key, Engine::Key::Tab);
    EXPECT_EQ((*events)[6].key, Engine::Key::F12);
    EXPECT_FALSE(ParseInputScript("1 key B\n", error).has_value()) << "letters are written small";
}
