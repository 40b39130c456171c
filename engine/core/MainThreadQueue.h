// Jobs posted from any thread, run on the main thread when the frame loop drains the queue.
#pragma once

#include <functional>

namespace Engine
{

class MainThreadQueue
{
public:
    static void Post(std::function<void()> _job);

    // Runs the jobs posted before this call; jobs they post wait for the next drain.
    static std::size_t Drain();
    static std::size_t PendingCount();
    static void Clear();
};

} // namespace Engine
