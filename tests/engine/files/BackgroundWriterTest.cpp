/*
 * Checks which submitted jobs run, in what order, and which result the caller gets, without
 * relying on sleeps. The first job signals `entered` from the worker and then blocks on
 * `released`, so jobs submitted between the two are known to be waiting. Each job notes its id in
 * a vector that the test reads once the writer has finished.
 */
#include "engine/files/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <vector>

using Engine::BackgroundWriter;

namespace
{
// Holds the first job on the worker until the test lets it go, so that what waits behind it is known.
class Gate
{
  public:
    // Usable once per Gate, since a promise can be set only once. The job refers to the gate and
    // the vector, so both must outlive the writer.
    BackgroundWriter::Job HeldJob(std::vector<int>& _ran, int _id)
    {
        return [this, &_ran, _id]
        {
            entered.set_value();
            released.get_future().wait();
            Record(_ran, _id);
            return true;
        };
    }
    BackgroundWriter::Job Job(std::vector<int>& _ran, int _id, bool _succeeds)
    {
        return [this, &_ran, _id, _succeeds]
        {
            Record(_ran, _id);
            return _succeeds;
        };
    }
    void Record(std::vector<int>& _ran, int _id)
    {
        std::lock_guard lock(mutex);
        _ran.push_back(_id);
    }

    std::promise<void> entered;
    std::promise<void> released;
    std::mutex mutex;
};
} // namespace

TEST(BackgroundWriter, OnlyTheNewestWaitingWriteRunsAndWaitGivesItsOutcome)
{
    Gate gate;
    std::vector<int> ran;
    BackgroundWriter writer;
    EXPECT_TRUE(writer.Wait()) << "nothing ran yet";
    EXPECT_FALSE(writer.LastOutcome().has_value());
    writer.Submit(gate.HeldJob(ran, 1));
    gate.entered.get_future().wait();
    writer.Submit(gate.Job(ran, 2, true));
    // Takes the place of job 2, which cannot have started while job 1 holds the worker.
    writer.Submit(gate.Job(ran, 3, false));
    EXPECT_TRUE(writer.IsBusy()) << "submitting never waits for the disk";
    gate.released.set_value();
    EXPECT_FALSE(writer.Wait()) << "the outcome of the newest write";
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // Jobs 1 and 3 ran; a job that returns false still counts as completed.
    EXPECT_EQ(writer.CompletedCount(), 2u);
    EXPECT_EQ(writer.ReplacedCount(), 1u);
    EXPECT_FALSE(writer.IsBusy());

    writer.Submit(gate.Job(ran, 4, true));
    EXPECT_TRUE(writer.Wait());
    EXPECT_EQ(writer.LastOutcome(), true);
}

TEST(BackgroundWriter, ItsEndFinishesTheWriteThatWaits)
{
    Gate gate;
    std::vector<int> ran;
    {
        BackgroundWriter writer;
        writer.Submit(gate.HeldJob(ran, 1));
        gate.entered.get_future().wait();
        writer.Submit(gate.Job(ran, 2, true));
        // Must come before the block ends, as the writer's destructor waits for the held job and
        // then runs job 2.
        gate.released.set_value();
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(BackgroundWriter, AJobThatThrowsCountsAsAFailedWrite)
{
    BackgroundWriter writer;
    writer.Submit([]() -> bool { throw std::runtime_error("disk on fire"); });
    EXPECT_FALSE(writer.Wait());
}
