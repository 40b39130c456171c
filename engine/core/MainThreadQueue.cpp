/*
 * Collects callables under a mutex from whichever thread posts them, then swaps the whole list out
 * and runs it unlocked, in posting order, on the draining thread.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Guarded.h"

#include <mutex>
#include <vector>

namespace Engine
{
namespace
{
std::mutex g_mutex;
std::vector<std::function<void()>> g_jobs;
} // namespace

void MainThreadQueue::Post(std::function<void()> _job)
{
    std::lock_guard lock(g_mutex);
    g_jobs.push_back(std::move(_job));
}

std::size_t MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> jobs;
    {
        // The lock covers only the swap, so a job can post again without deadlocking.
        std::lock_guard lock(g_mutex);
        jobs.swap(g_jobs);
    }
    // A job that fails is logged; the jobs after it still run.
    for (auto& job : jobs)
        if (job)
            Guarded("MainThreadQueue: a job", job);
    // Counts empty and failed jobs too.
    return jobs.size();
}

std::size_t MainThreadQueue::PendingCount()
{
    std::lock_guard lock(g_mutex);
    return g_jobs.size();
}

void MainThreadQueue::Clear()
{
    std::lock_guard lock(g_mutex);
    g_jobs.clear();
}

} // namespace Engine
