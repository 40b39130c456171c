#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The right answer of each room of a level's run, as the level tool prints it (its last column, first
// of its answers). The runs below start with a fresh profile: the tutorial first, then the chosen level,
// which goes on at once with its first room.
std::vector<std::string> Answers(const std::string& _level, const std::string& _seed)
{
    const auto result = ZtTest::RunTool({"level", "--id", _level, "--seed", _seed});
    std::vector<std::string> answers;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line); // the level's own line
    while (std::getline(lines, line))
    {
        // Rooms only: the column names and the modifiers' announcements are not rooms.
        const std::size_t bar = line.rfind("| ");
        if (bar == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[0])))
            continue;
        std::string answer = line.substr(bar + 2);
        answer = answer.substr(0, answer.find_first_of(", "));
        answers.push_back(answer);
    }
    return answers;
}

// The tutorial's three rooms answered right, the third after the tap it waits for; returns when the chosen
// level's first room, which follows at once, is open.
double PastTheTutorial(const std::string& _seed, std::ostringstream& _script)
{
    const std::vector<std::string> answers = Answers("Tutorial", _seed);
    if (answers.size() != 3)
        return 0.0;
    _script << "0.3 key " << answers[0] << "\n2.0 key " << answers[1] << "\n3.6 key return\n3.8 key "
            << answers[2] << "\n";
    return 5.0;
}

// What the run printed once the chosen level took over.
std::string AfterTheTutorial(const std::string& _out, const std::string& _level)
{
    const std::size_t start = _out.find("play: level " + _level);
    return start == std::string::npos ? std::string() : _out.substr(start);
}

ZtTest::CommandResult Play(const ZtTest::TempDir& _folder, const std::string& _script,
                           const std::vector<std::string>& _extra)
{
    const auto path = _folder.Path() / "script.txt";
    ZtTest::WriteFile(path, _script);
    std::vector<std::string> arguments = {
        "--headless", "--frames", "3000", "--data-dir", _folder.Path().string(), "--script", path.string()};
    arguments.insert(arguments.end(), _extra.begin(), _extra.end());
    return ZtTest::RunGame(arguments);
}
} // namespace

TEST(PlayMode, TheRightAnswersWalkALevelFromItsFirstRoomToItsVictory)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    // The first run plays the tutorial and goes on with the level; the second, on the saved profile, starts
    // in the level itself.
    ZtTest::TempDir folder;
    for (const bool firstRun : {true, false})
    {
        std::ostringstream script;
        // Once the tutorial is seen, a level opens on the built-in room, where the world's lesson is shown
        // (closed with Return) and an up swipe leaves it.
        if (!firstRun)
            script << "0.9 key return\n1.6 key up\n";
        double time = firstRun ? PastTheTutorial("1", script) : 3.3;
        ASSERT_GT(time, 0.0);
        for (const std::string& answer : answers)
        {
            if (answer != "nothing")
                script << time << " key " << answer << "\n";
            time += 1.7;
        }
        script << time + 3.0 << " quit\n";
        const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out.find("play: death"), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("play: level ") == result.out.find("play: level Tutorial"), firstRun)
            << result.out;
        EXPECT_EQ(result.out.find("play: tutorial done") != std::string::npos, firstRun) << result.out;
        EXPECT_EQ(result.out.find("play: popup ") != std::string::npos, !firstRun) << result.out;
        EXPECT_EQ(AfterTheTutorial(result.out, "WorldBasics-1").find("play: passed -1\n") !=
                      std::string::npos,
                  !firstRun)
            << "after the tutorial the level goes on with its first room, later it opens on its start room: "
            << result.out;
        const std::string level = AfterTheTutorial(result.out, "WorldBasics-1");
        EXPECT_NE(level.find("play: victory " + std::to_string(answers.size())), std::string::npos)
            << result.out;
    }
}

TEST(PlayMode, AWrongAnswerDiesAndTheContinueOfferRewindsTheRoom)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    const std::string wrong = answers[0] == "down" ? "up" : "down";
    // Return presses the offer's continue button once it can be pressed; the rewind lasts as long as the
    // blocks flew: the right key comes again and again until the room takes it.
    std::ostringstream script;
    const double start = PastTheTutorial("1", script);
    script << start << " key " << wrong << "\n" << start + 1.4 << " key return\n";
    for (double time = start + 2.2; time < start + 7.7; time += 0.4)
        script << time << " key " << answers[0] << "\n";
    script << start + 8.2 << " quit\n";
    ZtTest::TempDir folder;
    const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string level = AfterTheTutorial(result.out, "WorldBasics-1");
    const std::size_t death = level.find("play: death 0");
    const std::size_t offer = level.find("play: continue offer 0");
    const std::size_t rewind = level.find("play: continue\n");
    const std::size_t passed = level.find("play: passed 0");
    ASSERT_NE(death, std::string::npos) << result.out;
    ASSERT_NE(offer, std::string::npos) << result.out;
    ASSERT_NE(rewind, std::string::npos) << result.out;
    ASSERT_NE(passed, std::string::npos) << result.out;
    EXPECT_LT(death, rewind);
    EXPECT_LT(rewind, passed);
}

// An arrow key pressed while a popup stands over play moves the popup's focus and answers no room: the
// world's lesson that opens a level costs no life.
TEST(PlayMode, AnArrowKeyUnderAPopupAnswersNoRoom)
{
    ZtTest::TempDir folder;
    // A player past the tutorial who has not seen the first world's lesson.
    std::filesystem::copy_file(ZtTest::FixturesDir() / "profile-files" / "version1-playerState.bin",
                               folder.Path() / "playerState.bin");
    const auto result =
        Play(folder, "2.0 key down\n2.2 key up\n2.6 key return\n4.0 quit\n", {"--level", "WorldBasics-1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_NE(result.out.find("play: popup "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("play: death"), std::string::npos) << result.out;
}

TEST(PlayMode, WithoutALevelTheMenuOpensAndAnUnknownLevelIsRefused)
{
    ZtTest::TempDir folder;
    const auto first = Play(folder, "0.5 key return\n2 quit\n", {});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("menu: section landing"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("play: level Tutorial"), std::string::npos)
        << "a first run starts in the tutorial";

    const auto unknown = Play(folder, "0.5 quit\n", {"--level", "NoSuchLevel"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("no level NoSuchLevel"), std::string::npos) << unknown.err;
    EXPECT_EQ(Play(folder, "0.5 quit\n", {"--seed", "many"}).exitCode, 2);
    const auto clockSeed = Play(folder, "0.5 quit\n", {"--seed", "-1"});
    EXPECT_EQ(clockSeed.exitCode, 2) << "-1 draws the seed from the clock: no fixed run";
    EXPECT_NE(clockSeed.err.find("-1 is not a fixed seed"), std::string::npos) << clockSeed.err;
}

TEST(PlayMode, ADragAcrossTheScreenAnswersLikeItsArrowKey)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    struct Drag
    {
        const char* direction;
        int dx;
        int dy; // script rows count down the window, as a screenshot's do: up is fewer
    };
    const std::vector<Drag> drags = {{"up", 0, -1}, {"down", 0, 1}, {"right", 1, 0}, {"left", -1, 0}};
    for (const Drag& drag : drags)
    {
        std::ostringstream script;
        const double start = PastTheTutorial("1", script) + 0.2;
        for (int step = 0; step < 4; ++step)
            script << start + step * 0.05
                   << (step == 0   ? " press "
                       : step == 3 ? " release "
                                   : " move ")
                   << 640 + drag.dx * 60 * step << " " << 360 + drag.dy * 60 * step << "\n";
        script << start + 2.0 << " quit\n";
        ZtTest::TempDir folder;
        const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
        const bool passed =
            AfterTheTutorial(result.out, "WorldBasics-1").find("play: passed 0") != std::string::npos;
        EXPECT_EQ(passed, answers[0] == drag.direction) << drag.direction << "\n" << result.out;
    }
}

TEST(PlayMode, TheLevelThatExplainsTheDoubleTapLetsAMouseDoubleClickOrSpaceSpeedAWaitUp)
{
    // A profile that has seen the tutorial, so that the level opens on its built-in first room.
    ZtTest::TempDir folder;
    {
        std::ostringstream script;
        script << PastTheTutorial("1", script) + 0.5 << " quit\n";
        ASSERT_EQ(Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"}).exitCode, 0);
    }
    const std::vector<std::string> answers = Answers("WorldNothing-1", "1");
    ASSERT_GE(answers.size(), 2u);
    ASSERT_EQ(answers[1], "nothing");
    struct Case
    {
        const char* how;
        std::string gesture;
    };
    // A double click: two presses 0.1 s apart on the play area; Space: the keyboard's double tap.
    const Case cases[] = {
        {"double click", "press 640 360\n+0.05 release 640 360\n+0.1 press 640 360\n+0.15 release 640 360\n"},
        {"space", "key space\n"},
    };
    for (const Case& row : cases)
    {
        ZtTest::TempDir run;
        std::filesystem::copy(folder.Path(), run.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // The explanation, then the world's lesson, each closed with Return; the first room, room 0, then
        // the gesture again and again from when room 1 waits.
        std::ostringstream script;
        script << "1.0 key return\n2.0 key return\n3.0 key up\n4.2 key " << answers[0] << "\n";
        for (double time = 5.0; time < 6.6; time += 0.4)
        {
            std::istringstream gesture(row.gesture);
            std::string line;
            while (std::getline(gesture, line))
            {
                double offset = 0.0;
                if (line.starts_with("+"))
                {
                    const std::size_t space = line.find(' ');
                    offset = std::stod(line.substr(1, space - 1));
                    line = line.substr(space + 1);
                }
                script << time + offset << " " << line << "\n";
            }
        }
        script << "9 quit\n";
        const auto result = Play(run, script.str(), {"--level", "WorldNothing-1", "--seed", "1"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::size_t explained = result.out.find("play: popup In a hurry?");
        const std::size_t waiting = result.out.find("play: room 1");
        const std::size_t boost = result.out.find("play: time boost");
        ASSERT_NE(explained, std::string::npos) << row.how << "\n" << result.out;
        ASSERT_NE(waiting, std::string::npos) << row.how << "\n" << result.out;
        ASSERT_NE(boost, std::string::npos) << row.how << "\n" << result.out;
        EXPECT_LT(waiting, boost) << row.how;
        // The waiting room is answered as soon as its time is boosted away (later gestures may speed the
        // next room's time away too).
        EXPECT_LT(boost, result.out.find("play: passed 1")) << row.how << "\n" << result.out;
    }
}

TEST(PlayMode, WithoutTheDoubleTapsExplanationADoubleClickChangesNothing)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    std::ostringstream script;
    const double start = PastTheTutorial("1", script);
    for (double time = start + 0.3; time < start + 3.0; time += 0.4)
        script << time << " press 640 360\n"
               << time + 0.05 << " release 640 360\n"
               << time + 0.1 << " press 640 360\n"
               << time + 0.15 << " release 640 360\n";
    script << start + 3.5 << " quit\n";
    ZtTest::TempDir folder;
    const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
    EXPECT_EQ(result.out.find("play: time boost"), std::string::npos) << result.out;
}

TEST(PlayMode, AWonLevelGrantsItsDiamondsOnceAndNextPlaysTheLevelAfterIt)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    std::ostringstream script;
    double time = PastTheTutorial("1", script);
    for (const std::string& answer : answers)
    {
        if (answer != "nothing")
            script << time << " key " << answer << "\n";
        time += 1.7;
    }
    // Return taps the victory once its count is over, then the gold cube; the diamonds fly on their own;
    // then Return presses the end-of-level button in focus, Next, which leads back to the level select on
    // the next level, and there Return plays it.
    script << time + 4.0 << " key return\n"
           << time + 6.0 << " key return\n"
           << time + 12.0 << " key return\n"
           << time + 18.0 << " key return\n"
           << time + 20.0 << " quit\n";
    ZtTest::TempDir folder;
    const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string level = AfterTheTutorial(result.out, "WorldBasics-1");
    const std::size_t granted = level.find("play: diamonds committed");
    ASSERT_NE(granted, std::string::npos) << result.out;
    EXPECT_EQ(level.find("play: diamonds committed", granted + 1), std::string::npos) << result.out;
    const std::size_t back = level.find("menu: section levels", granted);
    const std::size_t next = level.find("menu: selected WorldBasics-2 unlocked", back);
    ASSERT_NE(next, std::string::npos) << result.out;
    EXPECT_NE(level.find("play: level WorldBasics-2", next), std::string::npos) << result.out;
    // The profile holds the diamonds of the victory, once.
    const std::size_t victory = level.find("play: victory ");
    ASSERT_NE(victory, std::string::npos);
    const std::string earned = level.substr(level.find(" diamonds ", victory) + 10);
    const int diamonds = std::stoi(earned);
    EXPECT_GT(diamonds, 0);
    const auto profile = ZtTest::RunTool({"profile", "--data-dir", folder.Path().string()});
    EXPECT_NE(profile.out.find("diamonds " + std::to_string(diamonds) + " (level rewards " +
                               std::to_string(diamonds)),
              std::string::npos)
        << profile.out;
}

TEST(PlayMode, AGameClosedOnTheVictoryOrItsDiamondsKeepsThemAndAReplayEarnsNoMore)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    // The rooms' answers from a moment on, and the moment the last room is won.
    const auto playLevel = [&](std::ostringstream& _script, double _time)
    {
        for (const std::string& answer : answers)
        {
            if (answer != "nothing")
                _script << _time << " key " << answer << "\n";
            _time += 1.7;
        }
        return _time;
    };
    struct Case
    {
        const char* where;
        // Return taps the victory, then the gold cube; the diamonds fly from then on.
        const char* taps;
        double quitAfter;
        bool diamondsShown;
    };
    const Case cases[] = {
        {"the victory's count", "", 1.0, false},
        {"the diamonds in flight", "4 key return\n6 key return\n", 7.0, true},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.where);
        ZtTest::TempDir folder;
        std::ostringstream script;
        const double won = playLevel(script, PastTheTutorial("1", script));
        std::istringstream taps(row.taps);
        double after = 0.0;
        std::string rest;
        while (taps >> after && std::getline(taps, rest))
            script << won + after << rest << "\n";
        script << won + row.quitAfter << " quit\n";
        const auto first = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::string level = AfterTheTutorial(first.out, "WorldBasics-1");
        const std::size_t victory = level.find("play: victory ");
        ASSERT_NE(victory, std::string::npos) << first.out;
        const int diamonds = std::stoi(level.substr(level.find(" diamonds ", victory) + 10));
        ASSERT_GT(diamonds, 0);
        EXPECT_EQ(level.find("play: diamonds " + std::to_string(diamonds)) != std::string::npos,
                  row.diamondsShown)
            << first.out;
        EXPECT_EQ(level.find("play: diamonds committed"), std::string::npos) << "closed before the end";

        const std::string kept =
            "diamonds " + std::to_string(diamonds) + " (level rewards " + std::to_string(diamonds);
        const auto profile = ZtTest::RunTool({"profile", "--data-dir", folder.Path().string()});
        EXPECT_NE(profile.out.find(kept), std::string::npos) << profile.out;

        // The same level won again the same way: no new star, so nothing more is owed or shown.
        std::ostringstream replay;
        // Return closes the world's lesson, shown again over the start room, then the room is left.
        replay << "0.5 key return\n1.1 key up\n";
        const double again = playLevel(replay, 2.8);
        replay << again + 4.0 << " key return\n" << again + 6.0 << " quit\n";
        const auto second = Play(folder, replay.str(), {"--level", "WorldBasics-1", "--seed", "1"});
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_NE(second.out.find("play: victory " + std::to_string(answers.size()) + " diamonds 0\n"),
                  std::string::npos)
            << second.out;
        const auto replayed = ZtTest::RunTool({"profile", "--data-dir", folder.Path().string()});
        EXPECT_NE(replayed.out.find(kept), std::string::npos) << replayed.out;
    }
}

TEST(PlayMode, ALevelThatStoodStillForALostFocusGoesOnAtThePlayersNextKey)
{
    // The window loses the focus in the middle of an auto-played level and nothing hands it back, as on a
    // desktop without a window manager: the level stands still until a key is pressed in the window, then
    // plays on to its victory.
    for (const bool keyPressed : {true, false})
    {
        ZtTest::TempDir folder;
        std::string script = "1.0 press 320 35\n1.1 release 320 35\n3.0 press 320 35\n3.1 release 320 35\n"
                             "12.0 focus off\n";
        if (keyPressed)
            script += "20.0 key x\n";
        const auto result = Play(
            folder, script, {"--size", "640x360", "--level", "WorldTwists-8", "--seed", "7", "--autoplay"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out.find("play: victory 20") != std::string::npos, keyPressed)
            << (keyPressed ? "a key in the window" : "no key") << "\n"
            << result.out;
    }
}
