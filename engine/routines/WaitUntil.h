// Waits until a condition holds: it goes on at once when it already holds, otherwise the condition is
// checked in each frame's routines stage.
#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <utility>

namespace Engine
{

struct WaitUntil
{
    explicit WaitUntil(std::function<bool()> _condition, bool _expected = true)
        : condition(std::move(_condition)), expected(_expected)
    {
    }
    std::function<bool()> condition;
    bool expected;

    bool await_ready() const { return !condition || condition() == expected; }
    void await_suspend(Routine::Handle _routine)
    {
        _routine.promise().wait = RoutineWait{};
        _routine.promise().wait.kind = RoutineWaitKind::Condition;
        _routine.promise().wait.condition = std::move(condition);
        _routine.promise().wait.conditionValue = expected;
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
