// Waits seconds of real time, whatever the time scale; resumes in the first frame at or past the end.
#pragma once

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace Engine
{

struct WaitForSecondsRealtime
{
    explicit WaitForSecondsRealtime(float _seconds) : seconds(_seconds) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _routine) const
    {
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = RoutineWaitKind::RealSeconds;
        _routine.promise().wait.until = Time::unscaledTime + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
