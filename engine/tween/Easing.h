// Evaluates the easing curves. Every curve gives exactly 0 at 0 and 1 at 1; Back and Elastic leave
// [0, 1] on the way. Back takes an overshoot (1.70158 is the usual one); Elastic an amplitude (at least 1)
// and a period (0 picks the usual 0.3, or 0.45 for InOut).
#pragma once

#include "engine/tween/Ease.h"

namespace Engine
{

class Easing
{
  public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    static float Evaluate(Ease _ease, float _t, float _overshootOrAmplitude = kDefaultOvershoot,
                          float _period = 0.0f);
};

} // namespace Engine
