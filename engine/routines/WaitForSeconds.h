// Waits seconds of game time (scaled by Time::timeScale); resumes in the first frame at or past the end,
// never in the frame the wait began.
#pragma once

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace Engine
{

struct WaitForSeconds
{
    explicit WaitForSeconds(float _seconds) : seconds(_seconds) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _routine) const
    {
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = RoutineWaitKind::GameSeconds;
        _routine.promise().wait.until = Time::time + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
