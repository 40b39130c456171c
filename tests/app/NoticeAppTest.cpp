// What the game says when it cannot go on as usual: another copy on the same data folder, content that
// cannot be read, no level to play.
#include "tests/support/TestSupport.h"

#include "engine/files/InstanceLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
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
    // Keyed by relative path and sorted by the map, so two snapshots compare equal whatever order
    // the folder is walked in. Folders themselves are not recorded, so an empty one goes unseen.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(_folder).string()] = ZtTest::ReadFile(entry.path());
    return files;
}

// The frame count makes the game end by itself. Launches given the same folder share its profile,
// which is how the tests below build one run on another.
std::vector<std::string> Headless(const ZtTest::TempDir& _folder, const std::string& _frames = "5")
{
    return {"--headless", "--frames", _frames, "--data-dir", _folder.Path().string()};
}
} // namespace

TEST(NoticeApp, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesTheProfileAlone)
{
    ZtTest::TempDir folder;
    // A first run writes the profile, so that there is something for the second copy to leave
    // alone.
    ASSERT_EQ(RunGame(Headless(folder)).exitCode, 0);
    std::string holder;
    // The test process takes the lock itself and plays the first copy, which is why the message
    // below must name getpid(). The lock stays in this variable until the test ends, past the
    // second launch.
    const auto running = Engine::InstanceLock::TryAcquire(folder.Path(), holder);
    ASSERT_NE(running, nullptr);
    // Taken after the lock, so that whatever acquiring it wrote in the folder is in both
    // snapshots.
    const auto before = Snapshot(folder.Path());
    ASSERT_TRUE(before.contains("playerState.bin"));
    const auto second = RunGame(Headless(folder));
    // 3 is the exit code of a launch refused because the folder is in use, apart from the 1 for
    // content without a level to play.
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
    const pid_t game = ZtTest::StartLongGame(folder.Path());
    // Also guards the kill below: a process id of 0 or -1 would send the signal to a whole group
    // of processes.
    ASSERT_GT(game, 0);
    // Until the game holds its folder (it writes its process id into the lock file then).
    const auto lockFile = folder.Path() / Engine::InstanceLock::LOCK_FILE_NAME;
    // A bound on the wait, so that a game that never starts fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ZtTest::ReadFile(lockFile) != std::to_string(game) + "\n" &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop also ends at the deadline, so its condition is checked once more.
    ASSERT_EQ(ZtTest::ReadFile(lockFile), std::to_string(game) + "\n");
    EXPECT_EQ(RunGame(Headless(folder)).exitCode, 3) << "refused while it runs";
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    // SIGKILL leaves the game no chance to clean up, and waitpid returns once it has ended, so
    // this launch meets what a crash leaves behind and does not race with a dying process.
    const auto next = RunGame(Headless(folder));
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

TEST(NoticeApp, WhereTheLockFileCannotBeMadeASecondCopyIsStillRefused)
{
    // Two ways to keep the lock file from being made: a folder already has its name, or a link
    // there points into a folder that does not exist.
    for (const bool folderInItsPlace : {true, false})
    {
        SCOPED_TRACE(folderInItsPlace ? "a folder in the lock file's place"
                                      : "a link to nowhere in its place");
        ZtTest::TempDir folder;
        const auto lockPath = folder.Path() / Engine::InstanceLock::LOCK_FILE_NAME;
        if (folderInItsPlace)
            std::filesystem::create_directory(lockPath);
        else
            std::filesystem::create_symlink("/nonexistent-zintar2-folder/lock", lockPath);
        const pid_t game = ZtTest::StartLongGame(folder.Path());
        // The kill below needs a real process id, as in the test before.
        ASSERT_GT(game, 0);
        // Until the first copy runs: it writes its new profile at start.
        const auto profile = folder.Path() / "playerState.bin";
        // The lock file cannot tell when this game is up, as no process id can be written there,
        // so the wait looks for the profile instead.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(profile) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(profile));
        const auto second = RunGame(Headless(folder));
        EXPECT_EQ(second.exitCode, 3) << second.err;
        // The refusal still works but has no process id to read, hence "unknown".
        EXPECT_NE(second.err.find("another copy of the game (process unknown) is running"), std::string::npos)
            << second.err;
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        // The obstacle is still in place here, so this also shows that it does not keep a lone
        // copy from starting.
        const auto next = RunGame(Headless(folder));
        EXPECT_EQ(next.exitCode, 0) << "once the first is gone: " << next.err;
    }
}

TEST(NoticeApp, ADamagedOrUnreadableProfileIsToldToThePlayerOnceAndAnUnreadableOneIsLeftAlone)
{
    struct Case
    {
        const char* what;
        // Called with the profile's path, then its backup's, after a healthy run has made the
        // profile.
        std::function<void(const std::filesystem::path&, const std::filesystem::path&)> damage;
        const char* told;
        // Told at every start while it lasts, or once.
        bool lasts;
    };
    const Case cases[] = {
        {"a damaged file with a good copy",
         [](const auto& _file, const auto&) { ZtTest::WriteFile(_file, "damaged"); },
         "The player is told that the profile was restored from its last good copy.", false},
        {"a damaged file and copy",
         [](const auto& _file, const auto& _backup)
         {
             ZtTest::WriteFile(_file, "damaged");
             ZtTest::WriteFile(_backup, "damaged too");
         },
         "The player is told that a new profile started in place of the damaged one.", false},
        {"a folder in the file's place",
         [](const auto& _file, const auto&)
         {
             // The file has to go first, since a folder cannot be created under a name that a file
             // holds.
             std::filesystem::remove(_file);
             std::filesystem::create_directory(_file);
         },
         "The player is told that the profile cannot be read.", true},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        ZtTest::TempDir folder;
        const auto file = folder.Path() / "playerState.bin";
        const auto backup = folder.Path() / "playerState.bin.bak";
        const auto first = RunGame(Headless(folder));
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // A healthy start tells the player nothing; otherwise the notices found later would prove
        // little.
        EXPECT_EQ(first.err.find("The player is told"), std::string::npos) << first.err;
        // Makes the backup a good copy of this very profile, whether or not the run left one of
        // its own, hence the overwriting.
        std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing);
        row.damage(file, backup);
        // Taken after the damage, because what must stay untouched is the folder as the damaged
        // start finds it.
        const auto before = Snapshot(folder.Path());
        const auto damaged = RunGame(Headless(folder));
        EXPECT_EQ(damaged.exitCode, 0) << damaged.err;
        EXPECT_NE(damaged.err.find(row.told), std::string::npos) << damaged.err;
        EXPECT_NE(damaged.out.find("menu: section landing"), std::string::npos) << "the game opens";
        const auto next = RunGame(Headless(folder));
        // True must meet true and false meet false: a restored or replaced profile is told once
        // and then silent, while the folder in the file's place is told again at the next start.
        EXPECT_EQ(next.err.find(row.told) != std::string::npos, row.lasts) << next.err;
        if (row.lasts)
        {
            // Checked apart from the snapshots, which record regular files and would miss the
            // folder.
            EXPECT_TRUE(std::filesystem::is_directory(file)) << "left where it is";
            // But the process id in the lock file.
            auto after = Snapshot(folder.Path());
            // Each launch writes its own process id there, so the entry leaves both sides before
            // they are compared.
            after.erase(std::string(Engine::InstanceLock::LOCK_FILE_NAME));
            auto untouched = before;
            untouched.erase(std::string(Engine::InstanceLock::LOCK_FILE_NAME));
            EXPECT_TRUE(after == untouched) << "nothing in the folder changed";
        }
    }
}

TEST(NoticeApp, ContentThatCannotBeReadIsToldToThePlayerAndTheGameGoesOn)
{
    ZtTest::TempDir folder;
    const auto shipped = RunGame(Headless(folder));
    ASSERT_EQ(shipped.exitCode, 0);
    // The content as shipped gives no notice, so the one below comes from the cut pack.
    EXPECT_EQ(shipped.err.find("The player is told"), std::string::npos) << shipped.err;

    ZtTest::TempDir content;
    // A private copy, so that cutting and removing files does not touch the content the other
    // tests read.
    std::filesystem::copy(ZtTest::ContentDir(), content.Path(), std::filesystem::copy_options::recursive);
    // A pack of the language shown: the others are read only once a player switches to them.
    const auto pack = content.Path() / "resources/LanguagePacks/EN-Content_TranslationPack.json";
    // Keeps the first 200 bytes, which leaves the JSON cut off in the middle. The file is read in
    // full before WriteFile is entered, so reading and writing the same path is no conflict.
    ZtTest::WriteFile(pack, ZtTest::ReadFile(pack).substr(0, 200));
    std::vector<std::string> arguments = Headless(folder);
    arguments.insert(arguments.end(), {"--content", content.Path().string()});
    const auto broken = RunGame(arguments);
    EXPECT_EQ(broken.exitCode, 0) << broken.err;
    // The error text names the file for whoever has to mend it, while the notice to the player
    // speaks of some content in general.
    EXPECT_NE(broken.err.find("EN-Content_TranslationPack.json:"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("The player is told that some content could not be read."), std::string::npos)
        << broken.err;
    EXPECT_NE(broken.out.find("menu: section landing"), std::string::npos)
        << "the game still opens: " << broken.out;

    // Goes a step further on the same copy: one bad pack leaves a game to open, but without this
    // file there is no level left, and the launch ends with 1 instead of a notice.
    std::filesystem::remove(content.Path() / "resources/Configuration.json");
    const auto nothing = RunGame(arguments);
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_NE(nothing.err.find("the content has no classic level to play"), std::string::npos) << nothing.err;
}
