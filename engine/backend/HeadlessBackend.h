// No window and no real clock: time moves one frame per frame, and input comes from a script.
// Every test and every headless run of the game uses it.
#pragma once

#include "engine/backend/Backend.h"

#include <deque>

namespace Engine
{

class HeadlessBackend : public Backend
{
  public:
    HeadlessBackend() = default;
    explicit HeadlessBackend(ScreenInfo _screen) : m_screen(_screen) {}

    bool Open(const BackendSettings& _settings) override;
    double NowSeconds() override { return m_now; }
    void PollEvents(std::vector<InputEvent>& _events) override;
    void WaitForNextFrame(double _frameStart, double _frameSeconds) override;
    ScreenInfo Screen() const override { return m_screen; }
    bool IsHeadless() const override { return true; }
    std::string Name() const override { return "headless"; }

    // Events are delivered by the first poll at or after their time.
    void Enqueue(const InputEvent& _event);
    void AdvanceClock(double _seconds) { m_now += _seconds; }
    void SetScreen(const ScreenInfo& _screen) { m_screen = _screen; }
    std::size_t PendingEventCount() const { return m_pending.size(); }

  private:
    ScreenInfo m_screen;
    double m_now = 0.0;
    std::deque<InputEvent> m_pending;
};

} // namespace Engine
