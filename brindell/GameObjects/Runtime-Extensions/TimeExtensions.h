// The number of fixed steps the game clock has run.
#pragma once

#include "engine/core/Time.h"

#include <cmath>

namespace Brindell::GameObjects
{

struct TimeExtensions
{
    // Fixed-step time over the step length, rounded half to even.
    static int FixedStepCount()
    {
        return FixedStepCount(static_cast<float>(Engine::Time::time), Engine::Time::fixedDeltaTime);
    }
    static int FixedStepCount(float _fixedTime, float _fixedDeltaTime)
    {
        return static_cast<int>(std::nearbyint(_fixedTime / _fixedDeltaTime));
    }
};

} // namespace Brindell::GameObjects
