/*
 * Collects each presented frame's duration in memory and writes the list out once, so no file work
 * happens while frames are being timed. Without a file name from the environment it never
 * subscribes, and Write succeeds with nothing to do.
 */
#include "FrameTimeRecorder.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace Zintar2Game
{

FrameTimeRecorder::FrameTimeRecorder(Engine::Application& _application) : m_application(_application)
{
    const char* file = std::getenv("ZT_FRAME_TIMES");
    if (file == nullptr || *file == '\0')
        return;
    m_file = file;
    // Holds 16384 frames, about 273 seconds at 60 a second, before the vector must reallocate
    // during a frame.
    m_milliseconds.reserve(1 << 14);
    m_subscription = m_application.OnFramePresented.Subscribe(
        [this](double _seconds)
        {
            // Zero means that no frame has been seen yet, so only the first one sets the clock
            // reading.
            if (m_firstFrameNanoseconds == 0)
                m_firstFrameNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count();
            m_milliseconds.push_back(static_cast<float>(_seconds * 1000.0));
        });
}

FrameTimeRecorder::~FrameTimeRecorder()
{
    Write();
    m_application.OnFramePresented.Unsubscribe(m_subscription);
}

bool FrameTimeRecorder::Write()
{
    if (m_file.empty() || m_written)
        return true;
    // Set before the file is opened: the destructor's call after an explicit Write must not
    // truncate and rewrite it.
    m_written = true;
    std::ofstream out(m_file, std::ios::trunc);
    out << "first-frame " << m_firstFrameNanoseconds << "\n";
    for (const float milliseconds : m_milliseconds)
        out << milliseconds << "\n";
    return static_cast<bool>(out);
}

} // namespace Zintar2Game
