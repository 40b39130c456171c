#include "game/app/DeferredThreadDispatcher.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Brindell::Zintar2::App
{

void DeferredThreadDispatcher::AddJob(std::function<void()> _job)
{
    if (!_job)
        return;
    std::lock_guard lock(mutex);
    jobs.push_back(std::move(_job));
}

std::size_t DeferredThreadDispatcher::DispatchAllJobs()
{
    // A job that drains the queue itself would run the jobs after it out of order: the outer drain
    // goes on with them.
    if (dispatching)
        return 0;
    dispatching = true;
    std::size_t ran = 0;
    while (true)
    {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex);
            if (jobs.empty())
                break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        ++ran;
        // One failing job must not cost the others their turn, nor the frame the rest of its work (the
        // save on quit among it).
        try
        {
            job();
        }
        catch (const std::exception& _exception)
        {
            Engine::Log::Error(std::string("DeferredThreadDispatcher.DispatchAllJobs: a job failed: ") +
                               _exception.what());
        }
        catch (...)
        {
            Engine::Log::Error("DeferredThreadDispatcher.DispatchAllJobs: a job failed");
        }
    }
    dispatching = false;
    return ran;
}

std::size_t DeferredThreadDispatcher::PendingCount() const
{
    std::lock_guard lock(mutex);
    return jobs.size();
}

void DeferredThreadDispatcher::Clear()
{
    std::lock_guard lock(mutex);
    jobs.clear();
}

} // namespace Brindell::Zintar2::App
