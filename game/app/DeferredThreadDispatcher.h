// The main-thread job queue: any thread may add a job; the root manager runs them all once per frame,
// oldest first. A job added while the queue is being drained runs in that same drain, after the jobs
// that were already waiting.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Brindell::Zintar2::App
{

class DeferredThreadDispatcher
{
  public:
    // Nothing runs at once, whichever thread calls.
    void AddJob(std::function<void()> _job);
    // Runs queued jobs until the queue is empty; returns how many ran. A job that fails is logged and
    // the jobs after it still run.
    std::size_t DispatchAllJobs();
    std::size_t PendingCount() const;
    // Forgets every waiting job (tests).
    void Clear();

  private:
    // Held only while a job is added or taken off; jobs run outside it.
    mutable std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool dispatching = false;
};

} // namespace Brindell::Zintar2::App
