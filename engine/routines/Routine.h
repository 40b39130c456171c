// A timed routine: a C++20 coroutine returning Routine that suspends on the waits of this folder
// (WaitForSeconds, WaitForSecondsRealtime, NextFrame, EndOfFrame, WaitUntil, WaitWhile, WaitForRoutine)
// or on another routine (`co_await Child();` runs the child at once and resumes when it ends).
// It does nothing until a component (or the scheduler) starts it.
// A routine outlives the call that made it: give it its state as parameters taken by value (they live
// in the routine), never through the captures of a lambda that dies first or references to locals.
#pragma once

#include "engine/routines/RoutineWait.h"

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine
{

class RoutineScheduler;

class Routine
{
  public:
    struct promise_type
    {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& _other) noexcept : m_handle(std::exchange(_other.m_handle, nullptr)) {}
    Routine& operator=(Routine&& _other) noexcept
    {
        if (this != &_other)
        {
            Reset();
            m_handle = std::exchange(_other.m_handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(m_handle); }
    // Hands the coroutine over to its runner.
    Handle Release() { return std::exchange(m_handle, nullptr); }

    // Awaiting a routine from another routine runs it as a child with the same owner.
    struct ChildAwaiter
    {
        Routine& child;
        bool await_ready() const noexcept { return !child.IsValid(); }
        bool await_suspend(Handle _parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{*this}; }

  private:
    explicit Routine(Handle _handle) : m_handle(_handle) {}
    void Reset()
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = nullptr;
    }

    Handle m_handle;
};

} // namespace Engine
