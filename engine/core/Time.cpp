/*
 * Keeps the frame clocks as shared static values. Each Advance call adds the whole real step to
 * the unscaled clock and a clamped, scaled step to the game clock; TickCount is derived from the
 * unscaled one, so neither pausing nor scaling affects it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
float Time::fixedDeltaTime = 0.02f;
double Time::fixedTime = 0.0;
float Time::timeScale = 1.0f;
std::int64_t Time::frameCount = 0;
float Time::maximumDeltaTime = 1.0f / 3.0f;

std::uint32_t Time::TickCount()
{
    // The small bias keeps a sum of frame steps that lands on a whole millisecond from reading one short.
    const double milliseconds = std::floor(unscaledTime * 1000.0 + 1e-6);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(milliseconds) & 0xFFFFFFFFull);
}

void Time::Advance(double _realSeconds)
{
    // A negative step counts as zero, so the clocks never run backwards.
    const double real = std::max(0.0, _realSeconds);
    unscaledDeltaTime = static_cast<float>(real);
    unscaledTime += real;
    // The clamp comes before the scale: a 2 second frame at timeScale 0.5 adds 1/3 * 0.5, about
    // 0.167, to time.
    const double scaled = std::min(real, static_cast<double>(maximumDeltaTime)) * std::max(0.0f, timeScale);
    deltaTime = static_cast<float>(scaled);
    time += scaled;
    ++frameCount;
}

void Time::Reset()
{
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0;
    unscaledTime = 0.0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.0;
    timeScale = 1.0f;
    frameCount = 0;
    maximumDeltaTime = 1.0f / 3.0f;
}

} // namespace Engine
