// The game killed at any moment while it saves: a real child process saves as fast as it can and is
// killed a pseudo-random delay after its first completed save, then the next start-up runs here. Whatever
// the timing, the next start must load a whole profile holding at least every save the child saw
// completed, and leave no temporary file behind.
#include "tests/game/profile/ProfileFixture.h"

#include "engine/files/AtomicFile.h"
#include "game/profile/SaveSystemConstants.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Brindell::Zintar2::SaveSystem;

namespace
{
constexpr int KILLS = 1000;
// Up to this long between the child's first completed save and its death: a few saves' worth.
constexpr std::uint32_t LONGEST_LIFE_MICROSECONDS = 8000;

// The child: starts as the game does, then changes the profile and saves it, over and over. After each
// save it has waited for, it reports the balance that is now on disk.
[[noreturn]] void SaveUntilKilled(int _report)
{
    PlayerStateManager::Init();
    PlayerState* state = PlayerStateManager::PlayerState();
    for (int round = 0;; ++round)
    {
        int balance = 0;
        state->CashInDiamonds(1, balance);
        PlayerStateManager::Save(false);
        // Every other round hands over a second save at once, which may replace the first.
        if (round % 2 == 1)
        {
            state->CashInDiamonds(1, balance);
            PlayerStateManager::Save(false);
        }
        if (PlayerStateManager::WaitForSaves())
        {
            const std::int32_t onDisk = balance;
            if (::write(_report, &onDisk, sizeof onDisk) != static_cast<ssize_t>(sizeof onDisk))
                ::_exit(3);
        }
    }
}

// The last balance the child reported after _first, or _first.
std::int32_t LastReported(int _report, std::int32_t _first)
{
    std::int32_t last = _first;
    std::int32_t value = 0;
    while (::read(_report, &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        last = value;
    return last;
}

std::vector<std::string> LeftOvers(const std::filesystem::path& _folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
    {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos || name.find(".corrupt") != std::string::npos)
            names.push_back(name);
    }
    return names;
}
} // namespace

TEST(ProfileKills, AThousandKillsDuringSavesNeverLoseACompletedSaveNorLeaveATemporaryFile)
{
    ZtTest::ProfileContent content;
    const std::filesystem::path folder = SaveSystemConstants::PlayerStateFilePath().parent_path();
    std::uint32_t random = 7;
    std::int32_t highest = 0;
    int killedWhileSaving = 0;
    for (int kill = 0; kill < KILLS; ++kill)
    {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        // No thread of this process may be running when it forks.
        PlayerStateManager::Shutdown();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(pipe[0]);
            SaveUntilKilled(pipe[1]);
        }
        ::close(pipe[1]);
        std::int32_t first = -1;
        ASSERT_EQ(::read(pipe[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "kill " << kill << ": the child died before its first save";
        random = random * 1664525u + 1013904223u;
        std::this_thread::sleep_for(std::chrono::microseconds((random >> 8) % LONGEST_LIFE_MICROSECONDS));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        const std::int32_t reported = LastReported(pipe[0], first);
        ::close(pipe[0]);
        bool leftTemporary = false;
        for (const std::string& name : LeftOvers(folder))
            leftTemporary = leftTemporary || name.find(".tmp-") != std::string::npos;
        killedWhileSaving += leftTemporary ? 1 : 0;

        // The next start.
        PlayerStateManager::Init();
        ASSERT_FALSE(PlayerStateManager::WasRestoredFromBackup())
            << "kill " << kill << ": the file was damaged";
        const std::int32_t loaded = PlayerStateManager::PlayerState()->Diamonds;
        ASSERT_GE(loaded, reported) << "kill " << kill << ": a completed save was lost";
        ASSERT_GE(loaded, highest) << "kill " << kill << ": progress went back";
        highest = loaded;
        ASSERT_EQ(LeftOvers(folder), std::vector<std::string>()) << "kill " << kill;
    }
    PlayerStateManager::Shutdown();
    EXPECT_GE(highest, KILLS) << "each child completed a save at least";
    // Timing decides how many kills hit a write half done; some always do at this pace.
    RecordProperty("KilledWhileSaving", killedWhileSaving);
    std::printf("%d of %d kills left a write half done; %d saves in all\n", killedWhileSaving, KILLS,
                highest);
}
