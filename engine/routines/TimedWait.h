// A wait of seconds on one of the two clocks: game time (scaled by Time::timeScale) or real time. It
// resumes in the first frame at or past its end, never in the frame it began.
#pragma once

#include "engine/core/Time.h"
#include "engine/routines/Routine.h"

namespace Engine
{

template <RoutineWaitKind Kind> struct TimedWait
{
    static_assert(Kind == RoutineWaitKind::GameSeconds || Kind == RoutineWaitKind::RealSeconds);

    explicit TimedWait(float _seconds) : seconds(_seconds) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle _routine) const
    {
        const double now = Kind == RoutineWaitKind::GameSeconds ? Time::time : Time::unscaledTime;
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = Kind;
        _routine.promise().wait.until = now + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
