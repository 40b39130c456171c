#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// The right answer of each room of a level's run, as the level tool prints it (its last column). The
// runs below start with a fresh profile, whose first level has no built-in opening room.
std::vector<std::string> Answers(const std::string& _level, const std::string& _seed)
{
    const auto result = ZtTest::RunTool({"level", "--id", _level, "--seed", _seed});
    std::vector<std::string> answers;
    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line); // the level's own line
    while (std::getline(lines, line))
    {
        const std::size_t bar = line.rfind("| ");
        if (bar == std::string::npos)
            continue;
        std::string answer = line.substr(bar + 2);
        answer = answer.substr(0, answer.find(','));
        answers.push_back(answer);
    }
    return answers;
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
    std::ostringstream script;
    double time = 0.3;
    for (const std::string& answer : answers)
    {
        if (answer != "nothing")
            script << time << " key " << answer << "\n";
        time += 1.7;
    }
    script << time + 3.0 << " quit\n";
    ZtTest::TempDir folder;
    const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.find("play: death"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("play: victory " + std::to_string(answers.size())), std::string::npos)
        << result.out;
}

TEST(PlayMode, AWrongAnswerDiesAndTheRewindPlaysTheRoomAgain)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    const std::string wrong = answers[0] == "down" ? "up" : "down";
    // The rewind lasts as long as the blocks flew: the right key comes again and again until the room
    // takes it.
    std::ostringstream script;
    script << "0.3 key " << wrong << "\n";
    for (double time = 2.5; time < 8.0; time += 0.4)
        script << time << " key " << answers[0] << "\n";
    script << "8.5 quit\n";
    ZtTest::TempDir folder;
    const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::size_t death = result.out.find("play: death 0");
    const std::size_t rewind = result.out.find("play: continue");
    const std::size_t passed = result.out.find("play: passed 0");
    ASSERT_NE(death, std::string::npos) << result.out;
    ASSERT_NE(rewind, std::string::npos) << result.out;
    ASSERT_NE(passed, std::string::npos) << result.out;
    EXPECT_LT(death, rewind);
    EXPECT_LT(rewind, passed);
}

TEST(PlayMode, WithoutALevelTheFirstClassicLevelPlaysAndAnUnknownOneIsRefused)
{
    ZtTest::TempDir folder;
    const auto first = Play(folder, "0.5 quit\n", {});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("play: level "), std::string::npos);
    EXPECT_NE(first.out.find("play: room "), std::string::npos);

    const auto unknown = Play(folder, "0.5 quit\n", {"--level", "NoSuchLevel"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("no level NoSuchLevel"), std::string::npos) << unknown.err;
    EXPECT_EQ(Play(folder, "0.5 quit\n", {"--seed", "many"}).exitCode, 2);
}

TEST(PlayMode, ADragAcrossTheScreenAnswersLikeItsArrowKey)
{
    const std::vector<std::string> answers = Answers("WorldBasics-1", "1");
    ASSERT_FALSE(answers.empty());
    struct Drag
    {
        const char* direction;
        int dx;
        int dy;
    };
    const std::vector<Drag> drags = {{"up", 0, 1}, {"down", 0, -1}, {"right", 1, 0}, {"left", -1, 0}};
    for (const Drag& drag : drags)
    {
        std::ostringstream script;
        for (int step = 0; step < 4; ++step)
            script << 0.5 + step * 0.05
                   << (step == 0   ? " press "
                       : step == 3 ? " release "
                                   : " move ")
                   << 640 + drag.dx * 60 * step << " " << 360 + drag.dy * 60 * step << "\n";
        script << "2.5 quit\n";
        ZtTest::TempDir folder;
        const auto result = Play(folder, script.str(), {"--level", "WorldBasics-1", "--seed", "1"});
        const bool passed = result.out.find("play: passed 0") != std::string::npos;
        EXPECT_EQ(passed, answers[0] == drag.direction) << drag.direction << "\n" << result.out;
    }
}
