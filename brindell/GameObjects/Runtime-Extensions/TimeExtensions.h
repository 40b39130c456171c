// The number of fixed steps the physics clock has run.
#pragma once

#include "engine/core/Time.h"

#include <cmath>

namespace Brindell::GameObjects
{

struct TimeExtensions
{
    // Fixed-step time over the step length, rounded half to even. The fixed clock stands at its latest
    // step, which game time has usually passed: game time over the step would count steps not yet run.
    static int FixedStepCount()
    {
        return FixedStepCount(static_cast<float>(Engine::Time::fixedTime), Engine::Time::fixedDeltaTime);
    }
    static int FixedStepCount(float _fixedTime, float _fixedDeltaTime)
    {
        return static_cast<int>(std::nearbyint(_fixedTime / _fixedDeltaTime));
    }
};

} // namespace Brindell::GameObjects
