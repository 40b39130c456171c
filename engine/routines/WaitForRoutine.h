// Waits for a routine started elsewhere to end (or be stopped); goes on at once when it is not running.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Engine
{

struct WaitForRoutine
{
    explicit WaitForRoutine(RoutineHandle _handle) : handle(_handle) {}
    RoutineHandle handle;

    bool await_ready() const noexcept { return handle.IsEmpty(); }
    bool await_suspend(Routine::Handle _routine) const;
    void await_resume() const noexcept {}
};

} // namespace Engine
