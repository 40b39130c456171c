// One worker thread for slow writes (file syncs take milliseconds), so that the frame never waits for
// the disk. Only the newest state of a file is worth writing: a job submitted while another still waits
// replaces it, and a job that runs is never cut short by a newer one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine
{

class BackgroundWriter
{
  public:
    // Answers whether the write succeeded.
    using Job = std::function<bool()>;

    BackgroundWriter() = default;
    // Finishes the job that runs and the one that waits, then stops the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues _job for the worker (started on first use), replacing a job that has not started yet.
    void Submit(Job _job);
    // Blocks until no job waits or runs; true when the last job that ran succeeded, or none ran.
    bool Wait();
    // Without blocking: true while a job waits or runs.
    bool IsBusy() const;
    // The outcome of the last job that ran; none before the first one finished.
    std::optional<bool> LastOutcome() const;
    // Jobs run to their end so far, and jobs replaced before they started.
    std::uint64_t CompletedCount() const;
    std::uint64_t ReplacedCount() const;

  private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Job> m_waiting;
    bool m_running = false;
    bool m_stopping = false;
    std::optional<bool> m_lastOutcome;
    std::uint64_t m_completed = 0;
    std::uint64_t m_replaced = 0;
    std::thread m_thread;
};

} // namespace Engine
