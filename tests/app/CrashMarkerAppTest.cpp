// The crash marker across real runs of the game: a run killed while it plays leaves the marker in the
// preferences and the next start says so; a run that quits, or whose frames run out, takes it away.
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr const char* MARKER = "\"crashDetectorMarker\"";
constexpr const char* TOLD = "the previous session ended without quitting";

std::string Preferences(const ZtTest::TempDir& _folder)
{
    return ZtTest::ReadFile(_folder.Path() / "preferences.json");
}

ZtTest::CommandResult Launch(const ZtTest::TempDir& _folder, const std::string& _frames = "20",
                             const std::vector<std::string>& _more = {})
{
    std::vector<std::string> arguments = {"--headless", "--frames", _frames, "--data-dir",
                                          _folder.Path().string()};
    arguments.insert(arguments.end(), _more.begin(), _more.end());
    return ZtTest::RunGame(arguments);
}

// Starts the game for good and kills it (SIGKILL) once its marker is on disk; false when it never was.
bool KillWhilePlaying(const ZtTest::TempDir& _folder)
{
    const pid_t game = ZtTest::StartLongGame(_folder.Path());
    if (game < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Preferences(_folder).find(MARKER) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool marked = Preferences(_folder).find(MARKER) != std::string::npos;
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    return marked && WIFSIGNALED(status);
}
} // namespace

TEST(CrashMarkerApp, AKilledRunIsToldAtTheNextStartAndAQuitOrTheLastFrameClearsTheMarker)
{
    ZtTest::TempDir folder;
    const auto first = Launch(folder);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find(TOLD), std::string::npos) << "a first start: " << first.err;
    EXPECT_EQ(Preferences(folder).find(MARKER), std::string::npos)
        << "the frames ran out: " << Preferences(folder);

    ASSERT_TRUE(KillWhilePlaying(folder)) << "the running game wrote its marker and was killed";
    EXPECT_NE(Preferences(folder).find(MARKER), std::string::npos)
        << "the kill left it: " << Preferences(folder);

    const auto afterKill = Launch(folder);
    ASSERT_EQ(afterKill.exitCode, 0) << afterKill.err;
    EXPECT_NE(afterKill.err.find(TOLD), std::string::npos) << afterKill.err;
    EXPECT_EQ(Preferences(folder).find(MARKER), std::string::npos) << Preferences(folder);

    // A quit asked for by the player, after the focus went and came back, clears it too.
    const auto script = folder.Path() / "quit.txt";
    ZtTest::WriteFile(script, "0.5 focus off\n1.0 focus on\n2 quit\n");
    const auto quit = Launch(folder, "400", {"--script", script.string()});
    ASSERT_EQ(quit.exitCode, 0) << quit.err;
    EXPECT_EQ(quit.err.find(TOLD), std::string::npos) << quit.err;
    EXPECT_EQ(Preferences(folder).find(MARKER), std::string::npos) << Preferences(folder);
    const auto next = Launch(folder);
    EXPECT_EQ(next.err.find(TOLD), std::string::npos) << next.err;
}
