// What a suspended routine waits for; set by the awaitables, stamped and checked by the scheduler.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine
{

enum class RoutineWaitKind
{
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    EndOfFrame,
    Condition,
    Routine,
};

struct RoutineWait
{
    RoutineWaitKind kind = RoutineWaitKind::None;
    double until = 0.0;              // game or real time at which the wait ends
    std::function<bool()> condition; // ends when it returns conditionValue
    bool conditionValue = true;
    std::uint64_t routineId = 0; // ends when that routine is no longer running
    std::int64_t frame = 0;      // the frame in which the wait began
    std::uint64_t pass = 0;      // the scheduler pass in which the wait began
};

} // namespace Engine
