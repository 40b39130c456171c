// Waits until the routines' stage of the next frame.
#pragma once

#include "engine/routines/Routine.h"

namespace Engine
{

struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _routine) const
    {
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = RoutineWaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
