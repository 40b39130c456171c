// Frame time as the game sees it: scaled and unscaled clocks, the fixed step, the frame count
// and a 32-bit millisecond tick count. The application advances it once a frame.
#pragma once

#include <cstdint>

namespace Engine
{

class Time
{
  public:
    static float deltaTime;         // scaled seconds of the current frame
    static float unscaledDeltaTime; // real seconds of the current frame
    static double time;             // scaled seconds since start
    static double unscaledTime;     // real seconds since start
    static float fixedDeltaTime;    // the physics step
    static double fixedTime;        // game time of the latest fixed step
    static float timeScale;         // global scale applied to game time
    static std::int64_t frameCount; // frames begun since start
    static float maximumDeltaTime;  // a longer frame is clamped to this (the machine slept)

    // Milliseconds since start, wrapping at 2^32 like the platform's tick count.
    static std::uint32_t TickCount();

    // Begins a frame that took _realSeconds of wall-clock time.
    static void Advance(double _realSeconds);

    // Back to the start state; tests call it so that one test's clock never leaks into another.
    static void Reset();
};

} // namespace Engine
