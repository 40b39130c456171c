// The main-thread job queue: the drain order, jobs from other threads, and failing jobs.
#include "game/app/DeferredThreadDispatcher.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Brindell::Zintar2::App::DeferredThreadDispatcher;

// Each case queues its jobs, drains once and compares the order. New jobs go to the back of the
// queue and still belong to the running drain, so one call empties everything.
TEST(DeferredThreadDispatcher, JobsAddedDuringADrainRunInItAfterTheJobsAlreadyWaiting)
{
    struct Case
    {
        const char* name;
        // Each job's children, added while it runs; a child's children likewise.
        std::vector<std::vector<std::string>> children;
        std::vector<std::string> order;
    };
    // In the last case the queue starts as 0, 1, 2. Running 0 puts 0a and 0b behind 2, and running
    // 1 puts 1a behind those, which gives 0, 1, 2, 0a, 0b, 1a.
    const std::vector<Case> cases = {
        {"nothing added", {{}, {}, {}}, {"0", "1", "2"}},
        {"the first adds one", {{"0a"}, {}, {}}, {"0", "1", "2", "0a"}},
        {"two add in turn", {{"0a", "0b"}, {"1a"}, {}}, {"0", "1", "2", "0a", "0b", "1a"}},
    };
    for (const Case& c : cases)
    {
        DeferredThreadDispatcher dispatcher;
        std::vector<std::string> ran;
        for (std::size_t index = 0; index < c.children.size(); ++index)
            dispatcher.AddJob(
                [&, index]
                {
                    ran.push_back(std::to_string(index));
                    // The child's name is copied into its job, because that job runs only after
                    // this loop and its variable are gone.
                    for (const std::string& child : c.children[index])
                        dispatcher.AddJob([&ran, child] { ran.push_back(child); });
                });
        EXPECT_TRUE(ran.empty()) << c.name;
        // The count includes jobs added during the drain: three queued and three added make 6 in
        // the last case.
        EXPECT_EQ(dispatcher.DispatchAllJobs(), c.order.size()) << c.name;
        EXPECT_EQ(ran, c.order) << c.name;
        EXPECT_EQ(dispatcher.PendingCount(), 0u) << c.name;
    }
}

TEST(DeferredThreadDispatcher, JobsFromOtherThreadsAllRunOnTheDrainingThread)
{
    DeferredThreadDispatcher dispatcher;
    const std::thread::id main = std::this_thread::get_id();
    // A plain int is enough, as the jobs that change it run one after another on the draining
    // thread.
    int ranOnMain = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back(
            [&]
            {
                for (int job = 0; job < 100; ++job)
                    dispatcher.AddJob([&] { ranOnMain += std::this_thread::get_id() == main ? 1 : 0; });
            });
    for (std::thread& thread : threads)
        thread.join();
    // All threads are joined, so every job is queued, and none has run on the thread that added
    // it.
    EXPECT_EQ(ranOnMain, 0);
    EXPECT_EQ(dispatcher.DispatchAllJobs(), 400u);
    // Each job adds 1 only on the main thread, so 4 times 100 jobs reach 400 only if all of them
    // ran there.
    EXPECT_EQ(ranOnMain, 400);
}

TEST(DeferredThreadDispatcher, AFailingJobIsLoggedAndTheRestOfTheDrainRuns)
{
    DeferredThreadDispatcher dispatcher;
    std::vector<std::string> ran;
    dispatcher.AddJob([&] { ran.push_back("first"); });
    dispatcher.AddJob([] { throw std::runtime_error("no reward today"); });
    // Not a std::exception, so a handler for that type alone would let it escape the drain. It has
    // no message, which is why only the other job's text is looked for.
    dispatcher.AddJob([] { throw 42; });
    dispatcher.AddJob([&] { ran.push_back("last"); });
    Engine::LogCapture log;
    // Failed jobs count as dispatched, hence 4 although only two recorded a name.
    EXPECT_EQ(dispatcher.DispatchAllJobs(), 4u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("no reward today"));
}

TEST(DeferredThreadDispatcher, AJobThatDrainsTheQueueLeavesTheOrderToTheOuterDrain)
{
    DeferredThreadDispatcher dispatcher;
    std::vector<std::string> ran;
    dispatcher.AddJob(
        [&]
        {
            ran.push_back("a");
            // The inner drain returns 0 and leaves "b" in the queue. This result is what proves
            // it: had "b" run here, the final order would still be a, b.
            EXPECT_EQ(dispatcher.DispatchAllJobs(), 0u);
        });
    dispatcher.AddJob([&] { ran.push_back("b"); });
    dispatcher.DispatchAllJobs();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}
