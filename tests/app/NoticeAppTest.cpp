// What the game says when it cannot go on as usual: another copy on the same data folder, content that
// cannot be read, no level to play.
#include "tests/support/TestSupport.h"

#include "engine/files/InstanceLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ZtTest::RunGame;

namespace
{
// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& _folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(_folder).string()] = ZtTest::ReadFile(entry.path());
    return files;
}

std::vector<std::string> Headless(const ZtTest::TempDir& _folder, const std::string& _frames = "5")
{
    return {"--headless", "--frames", _frames, "--data-dir", _folder.Path().string()};
}
} // namespace

TEST(NoticeApp, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheProfileAlone)
{
    ZtTest::TempDir folder;
    ASSERT_EQ(RunGame(Headless(folder)).exitCode, 0);
    std::string holder;
    const auto running = Engine::InstanceLock::TryAcquire(folder.Path(), holder);
    ASSERT_NE(running, nullptr);
    const auto before = Snapshot(folder.Path());
    ASSERT_TRUE(before.contains("playerState.bin"));
    const auto second = RunGame(Headless(folder));
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_NE(second.err.find("another copy of the game (process " + std::to_string(::getpid()) +
                              ") is running with the data folder " + folder.Path().string()),
              std::string::npos)
        << second.err;
    const auto after = Snapshot(folder.Path());
    EXPECT_TRUE(after == before) << "nothing in the folder changed";
}

TEST(NoticeApp, AGameKilledWhileItRunsDoesNotBlockTheNextLaunch)
{
    ZtTest::TempDir folder;
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0)
    {
        std::freopen("/dev/null", "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        const std::string path = ZtTest::GamePath();
        const std::string data = folder.Path().string();
        ::execl(path.c_str(), path.c_str(), "--headless", "--frames", "100000000", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until the game holds its folder (it writes its process id into the lock file then).
    const auto lockFile = folder.Path() / Engine::InstanceLock::LOCK_FILE_NAME;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ZtTest::ReadFile(lockFile) != std::to_string(game) + "\n" &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(ZtTest::ReadFile(lockFile), std::to_string(game) + "\n");
    EXPECT_EQ(RunGame(Headless(folder)).exitCode, 3) << "refused while it runs";
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    const auto next = RunGame(Headless(folder));
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

TEST(NoticeApp, ContentThatCannotBeReadIsToldToThePlayerAndTheGameGoesOn)
{
    ZtTest::TempDir folder;
    const auto shipped = RunGame(Headless(folder));
    ASSERT_EQ(shipped.exitCode, 0);
    EXPECT_EQ(shipped.err.find("The player is told"), std::string::npos) << shipped.err;

    ZtTest::TempDir content;
    std::filesystem::copy(ZtTest::ContentDir(), content.Path(), std::filesystem::copy_options::recursive);
    const auto pack = content.Path() / "resources/LanguagePacks/DA-Content_TranslationPack.json";
    ZtTest::WriteFile(pack, ZtTest::ReadFile(pack).substr(0, 200));
    std::vector<std::string> arguments = Headless(folder);
    arguments.insert(arguments.end(), {"--content", content.Path().string()});
    const auto broken = RunGame(arguments);
    EXPECT_EQ(broken.exitCode, 0) << broken.err;
    EXPECT_NE(broken.err.find("DA-Content_TranslationPack.json:"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("The player is told that some content could not be read."), std::string::npos)
        << broken.err;
    EXPECT_NE(broken.out.find("menu: section landing"), std::string::npos)
        << "the game still opens: " << broken.out;

    std::filesystem::remove(content.Path() / "resources/Configuration.json");
    const auto nothing = RunGame(arguments);
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_NE(nothing.err.find("the content has no classic level to play"), std::string::npos) << nothing.err;
}
