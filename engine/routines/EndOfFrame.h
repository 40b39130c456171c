// Waits until the end of the current frame, after rendering; from within the end of a frame, the next one's.
#pragma once

#include "engine/routines/Routine.h"

namespace Engine
{

struct EndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _routine) const
    {
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = RoutineWaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
