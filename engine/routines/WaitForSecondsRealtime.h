// Waits seconds of real time, whatever the time scale.
#pragma once

#include "engine/routines/TimedWait.h"

namespace Engine
{

using WaitForSecondsRealtime = TimedWait<RoutineWaitKind::RealSeconds>;

} // namespace Engine
