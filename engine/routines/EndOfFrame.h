// Waits until the end of the current frame, after rendering; from within the end of a frame, the next one's.
#pragma once

#include "engine/routines/StageWait.h"

namespace Engine
{

using EndOfFrame = StageWait<RoutineWaitKind::EndOfFrame>;

} // namespace Engine
