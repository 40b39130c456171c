// The worker's loop: take the waiting job, run it outside the lock, record how it ended.
#include "engine/files/BackgroundWriter.h"

#include "engine/core/Log.h"

#include <exception>

namespace Engine
{

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the worker cannot miss it between testing its wait condition and
        // falling asleep.
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundWriter::Submit(Job _job)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_waiting)
            ++m_replaced;
        m_waiting = std::move(_job);
        // True on the first call alone, as Run returns only once the destructor has set
        // m_stopping. The new thread blocks on m_mutex until this scope ends.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_changed.notify_all();
}

bool BackgroundWriter::Wait()
{
    std::unique_lock lock(m_mutex);
    // Run empties m_waiting and sets m_running under one hold of the lock, so a job being picked
    // up never looks finished here.
    m_changed.wait(lock, [this] { return !m_waiting && !m_running; });
    return m_lastOutcome.value_or(true);
}

bool BackgroundWriter::IsBusy() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting.has_value() || m_running;
}

std::optional<bool> BackgroundWriter::LastOutcome() const
{
    std::lock_guard lock(m_mutex);
    return m_lastOutcome;
}

std::uint64_t BackgroundWriter::CompletedCount() const
{
    std::lock_guard lock(m_mutex);
    return m_completed;
}

std::uint64_t BackgroundWriter::ReplacedCount() const
{
    std::lock_guard lock(m_mutex);
    return m_replaced;
}

void BackgroundWriter::Run()
{
    std::unique_lock lock(m_mutex);
    while (true)
    {
        m_changed.wait(lock, [this] { return m_waiting.has_value() || m_stopping; });
        // A stop with a job still waiting passes this test: that job runs first, and the next
        // round returns.
        if (!m_waiting)
            return; // stopping, and nothing left to write
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_running = true;
        lock.unlock();
        // Stays false when the job throws, so an exception is recorded as a failed write.
        bool succeeded = false;
        try
        {
            succeeded = job();
        }
        catch (const std::exception& _exception)
        {
            Log::Error(std::string("background write failed: ") + _exception.what());
        }
        lock.lock();
        m_running = false;
        m_lastOutcome = succeeded;
        ++m_completed;
        // Wakes callers of Wait, which sleep on the same condition variable as the worker.
        m_changed.notify_all();
    }
}

} // namespace Engine
