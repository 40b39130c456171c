// With ZT_FRAME_TIMES=FILE in the environment, the game writes what each frame took to FILE when it
// ends: a first line "first-frame NS" (the steady clock, in nanoseconds, when the first frame was on
// screen), then one line per frame with its milliseconds from start to present. The benchmarks read it.
#pragma once

#include "engine/core/Application.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zintar2Game
{

class FrameTimeRecorder
{
  public:
    // Records nothing unless the environment asks for it.
    explicit FrameTimeRecorder(Engine::Application& _application);
    ~FrameTimeRecorder();
    FrameTimeRecorder(const FrameTimeRecorder&) = delete;
    FrameTimeRecorder& operator=(const FrameTimeRecorder&) = delete;

    // Writes the file (once); false when it could not be written.
    bool Write();

  private:
    Engine::Application& m_application;
    std::string m_file;
    Engine::SubscriptionId m_subscription = 0;
    std::int64_t m_firstFrameNanoseconds = 0;
    std::vector<float> m_milliseconds;
    bool m_written = false;
};

} // namespace Zintar2Game
