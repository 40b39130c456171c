/*
 * Runs the application on simulated time: waiting for a frame moves the clock forward instead of
 * sleeping, and each poll hands over the queued events that have come due by then, in time order.
 */
#include "engine/backend/HeadlessBackend.h"

#include <algorithm>

namespace Engine
{

bool HeadlessBackend::Open(const BackendSettings& _settings)
{
    m_screen.width = _settings.width;
    m_screen.height = _settings.height;
    m_screen.safeX = 0.0f;
    m_screen.safeY = 0.0f;
    m_screen.safeWidth = static_cast<float>(_settings.width);
    m_screen.safeHeight = static_cast<float>(_settings.height);
    return true;
}

void HeadlessBackend::Enqueue(const InputEvent& _event)
{
    // Keep the queue in time order while keeping the order of events given the same time.
    auto position = std::upper_bound(m_pending.begin(), m_pending.end(), _event,
                                     [](const InputEvent& _a, const InputEvent& _b) { return _a.time < _b.time; });
    m_pending.insert(position, _event);
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& _events)
{
    // The small tolerance absorbs rounding in summed frame times: an event set for 0.1 still goes
    // out when the clock stands a hair below it.
    while (!m_pending.empty() && m_pending.front().time <= m_now + 1e-9)
    {
        _events.push_back(m_pending.front());
        m_pending.pop_front();
    }
}

void HeadlessBackend::WaitForNextFrame(double _frameStart, double _frameSeconds)
{
    m_now = std::max(m_now, _frameStart + _frameSeconds);
}

} // namespace Engine
