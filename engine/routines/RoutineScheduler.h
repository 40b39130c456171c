// Runs routines between frames. Each routine has an owner component (or none) whose deactivation or
// destruction stops it. Started routines run at once up to their first wait; the routines stage resumes
// those whose wait is over (next frame, seconds of game or real time, a condition, another routine's end),
// the end-of-frame stage those waiting for the end of the frame. Stopping a routine stops the child
// routine it is waiting for.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{

class Component;
struct WaitForRoutine;

class RoutineScheduler
{
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. The handle is empty when it is invalid; it names a routine
    // that is already over when the routine ended without waiting.
    RoutineHandle Start(Routine _routine, Component* _owner = nullptr);
    void Stop(const RoutineHandle& _handle);
    void StopAllOwnedBy(const Component& _owner);
    void StopAll();
    bool IsRunning(const RoutineHandle& _handle) const;
    std::size_t RunningCount() const;

    // The routines stage, after the updates.
    void Advance();
    // The end-of-frame stage, after rendering.
    void AdvanceEndOfFrame();

  private:
    friend struct Routine::ChildAwaiter;
    friend struct WaitForRoutine;

    struct Entry
    {
        std::uint64_t id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t parentId = 0;
        bool resuming = false;
        bool stopRequested = false;
        bool over = false;
    };

    Entry* Launch(Routine _routine, Component* _owner, std::uint64_t _parentId);
    void Resume(Entry& _entry);
    // After a resume returned: ends the routine, or stamps its new wait.
    void Settle(Entry& _entry);
    void Finish(Entry& _entry);
    void Kill(Entry& _entry);
    bool IsReady(const Entry& _entry, bool _endOfFrame, std::uint64_t _pass) const;
    void RunPass(bool _endOfFrame);
    Entry* FindEntry(std::uint64_t _id) const;
    void Compact();
    void Forget(Entry& _entry);

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unordered_map<std::uint64_t, Entry*> m_byId;
    std::uint64_t m_lastId = 0;
    std::uint64_t m_pass = 0;
    int m_iterating = 0;
    int m_resumeDepth = 0;
    bool m_hasOver = false;
};

} // namespace Engine
