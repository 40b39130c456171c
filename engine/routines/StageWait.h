// A wait that ends at a later stage of the frame loop (the next frame's routines, the end of the frame).
#pragma once

#include "engine/routines/Routine.h"

namespace Engine
{

template <RoutineWaitKind Kind> struct StageWait
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _routine) const
    {
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = Kind;
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
