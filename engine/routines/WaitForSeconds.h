// Waits seconds of game time, which the time scale slows down or stops.
#pragma once

#include "engine/routines/TimedWait.h"

namespace Engine
{

using WaitForSeconds = TimedWait<RoutineWaitKind::GameSeconds>;

} // namespace Engine
