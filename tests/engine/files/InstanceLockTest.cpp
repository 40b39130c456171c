/*
 * Takes a lock on a data folder and checks that a second attempt is refused, within one process
 * and across a fork, and that the lock is free again once its owner is reset or killed. TryAcquire
 * has three outcomes here: null when there is another holder, an object whose IsHeld is true, and
 * an object whose IsHeld is false when no lock could be made. A caller therefore has to look at
 * both the pointer and IsHeld. After a refusal the holder string names the process that has the
 * lock.
 */
#include "engine/files/InstanceLock.h"

#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

using Engine::InstanceLock;

TEST(InstanceLock, ASecondHolderIsRefusedAndToldWhoHoldsItUntilTheFirstLetsGo)
{
    ZtTest::TempDir folder;
    std::string holder;
    std::unique_ptr<InstanceLock> first = InstanceLock::TryAcquire(folder.Path() / "data", holder);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsHeld());
    EXPECT_EQ(InstanceLock::TryAcquire(folder.Path() / "data", holder), nullptr);
    // Both attempts come from this process, so the holder named is the test itself.
    EXPECT_EQ(holder, "process " + std::to_string(::getpid()));
    // The lock returned here is a temporary and is let go at the end of the statement.
    EXPECT_NE(InstanceLock::TryAcquire(folder.Path() / "other", holder), nullptr) << "another folder is free";
    first.reset();
    EXPECT_NE(InstanceLock::TryAcquire(folder.Path() / "data", holder), nullptr);
}

TEST(InstanceLock, TheLockOfAKilledProcessDoesNotBlockTheNextOne)
{
    ZtTest::TempDir folder;
    // The pipe makes the parent wait until the child has tried for the lock; otherwise the parent
    // could get there first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child answers with one byte and not with an assertion, whose failure would be recorded
    // only in the child's copy of the test. It then sleeps with the lock in hand, and SIGKILL ends
    // it without running a destructor.
    if (child == 0)
    {
        std::string holder;
        const std::unique_ptr<InstanceLock> lock = InstanceLock::TryAcquire(folder.Path(), holder);
        const char held = lock != nullptr && lock->IsHeld() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    std::string holder;
    EXPECT_EQ(InstanceLock::TryAcquire(folder.Path(), holder), nullptr) << "held while it runs";
    EXPECT_EQ(holder, "process " + std::to_string(child));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // waitpid has returned by now, so the child is gone; a try straight after kill could still
    // find the lock held.
    const std::unique_ptr<InstanceLock> next = InstanceLock::TryAcquire(folder.Path(), holder);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsHeld());
}

TEST(InstanceLock, WhereTheLockFileCannotBeMadeTheFolderStillRefusesASecondHolder)
{
    struct Case
    {
        const char* where;
        std::function<void(const std::filesystem::path&)> prepare;
    };
    const Case cases[] = {
        {"a folder in the lock file's place", [](const std::filesystem::path& _data)
         { std::filesystem::create_directories(_data / InstanceLock::LOCK_FILE_NAME); }},
        {"a link to nowhere in the lock file's place",
         [](const std::filesystem::path& _data)
         {
             std::filesystem::create_directories(_data);
             // The target's own folder does not exist, so opening the link cannot create the file
             // either.
             std::filesystem::create_symlink("/nonexistent-zintar2-folder/lock",
                                             _data / InstanceLock::LOCK_FILE_NAME);
         }},
        {"a read-only folder",
         [](const std::filesystem::path& _data)
         {
             std::filesystem::create_directories(_data);
             // The owner may list and enter the folder but not create anything in it.
             std::filesystem::permissions(_data, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
         }},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.where);
        // Root writes into a read-only folder all the same: that row shows nothing then.
        if (std::string_view(row.where) == "a read-only folder" && ::geteuid() == 0)
            continue;
        ZtTest::TempDir folder;
        const std::filesystem::path data = folder.Path() / "data";
        row.prepare(data);
        std::string holder;
        std::unique_ptr<InstanceLock> first = InstanceLock::TryAcquire(data, holder);
        ASSERT_NE(first, nullptr);
        // Held although the lock file could not be made, so the refusal below cannot depend on
        // that file alone.
        EXPECT_TRUE(first->IsHeld());
        EXPECT_EQ(InstanceLock::TryAcquire(data, holder), nullptr) << "the second copy is refused";
        first.reset();
        EXPECT_NE(InstanceLock::TryAcquire(data, holder), nullptr) << "and comes in once the first is gone";
        // Gives back the write permission that the read-only row took away, before the temporary
        // folder goes out of scope.
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    }
}

TEST(InstanceLock, AFolderWhereNoLockCanBeMadeRunsUnprotected)
{
    ZtTest::TempDir folder;
    // A file where the folder should be: no lock file can be made in it, even by root.
    ZtTest::WriteFile(folder.Path() / "data", "not a folder");
    Engine::LogCapture log;
    std::string holder;
    const std::unique_ptr<InstanceLock> lock = InstanceLock::TryAcquire(folder.Path() / "data", holder);
    // Not null, though nothing is held: null would tell the caller that another copy is running.
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->IsHeld());
    EXPECT_TRUE(log.Contains("nothing stops a second copy"));
}
