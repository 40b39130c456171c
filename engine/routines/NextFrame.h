// Waits until the routines' stage of the next frame.
#pragma once

#include "engine/routines/StageWait.h"

namespace Engine
{

using NextFrame = StageWait<RoutineWaitKind::NextFrame>;

} // namespace Engine
