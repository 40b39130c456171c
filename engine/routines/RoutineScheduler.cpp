/*
 * Runs coroutines as entries of one list. Launch takes over the coroutine and resumes it at once;
 * the awaitable it suspends on writes a wait into the promise, and Settle then ends the entry or
 * stamps that wait. RunPass later resumes the entries that IsReady finds due. An ended entry
 * leaves the id map at once but stays in the list, marked over, and Compact erases it only when no
 * pass or resume is in progress.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/WaitForRoutine.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Engine
{
namespace
{
// Frame times are sums of float steps: a wait that ends on a frame boundary must not slip a frame.
constexpr double kTimeTolerance = 1e-6;
} // namespace

void Routine::promise_type::unhandled_exception()
{
    Log::Error("Routine: an exception escaped a routine; the routine ends there");
}

// Launch runs the child inside the parent's own step, so the parent is still marked resuming here.
// Returning false lets the parent go on without suspending; true leaves it suspended until Finish
// of the child resumes it.
bool Routine::ChildAwaiter::await_suspend(Handle _parent)
{
    RoutineScheduler* scheduler = _parent.promise().scheduler;
    if (scheduler == nullptr)
    {
        Log::Error("Routine: a child routine was awaited outside a running routine; it is skipped");
        return false;
    }
    RoutineScheduler::Entry* parent = scheduler->FindEntry(_parent.promise().id);
    // A parent stopped during this step has already lost its owner, so its child starts with none;
    // Settle then kills the parent, and Kill follows the wait down to the child.
    Component* owner = parent != nullptr ? parent->owner : nullptr;
    RoutineScheduler::Entry* started = scheduler->Launch(std::move(child), owner, _parent.promise().id);
    if (started == nullptr || started->over)
        return false; // ended without waiting: the parent goes straight on
    _parent.promise().wait = RoutineWait{};
    _parent.promise().wait.kind = RoutineWaitKind::Routine;
    _parent.promise().wait.routineId = started->id;
    return true;
}

bool WaitForRoutine::await_suspend(Routine::Handle _routine) const
{
    RoutineScheduler* scheduler = _routine.promise().scheduler;
    if (scheduler == nullptr || !scheduler->IsRunning(handle))
        return false;
    _routine.promise().wait = RoutineWait{};
    _routine.promise().wait.kind = RoutineWaitKind::Routine;
    _routine.promise().wait.routineId = handle.Id();
    return true;
}

RoutineScheduler::~RoutineScheduler()
{
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine _routine, Component* _owner)
{
    Entry* entry = Launch(std::move(_routine), _owner, 0);
    return entry != nullptr ? RoutineHandle(entry->id) : RoutineHandle();
}

// The promise and the id map are filled in before the first Resume, because that first step may
// already await a child, which reads the scheduler and id from the promise. The parent id is 0 for
// a routine that no other routine awaits as its child.
RoutineScheduler::Entry* RoutineScheduler::Launch(Routine _routine, Component* _owner,
                                                  std::uint64_t _parentId)
{
    if (!_routine.IsValid())
    {
        Log::Error("RoutineScheduler.Start: the routine is empty (already started or moved from)");
        return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = ++m_lastId;
    entry->handle = _routine.Release();
    entry->owner = _owner;
    entry->parentId = _parentId;
    entry->handle.promise().scheduler = this;
    entry->handle.promise().id = entry->id;
    if (_owner != nullptr)
        ++_owner->m_routineCount;
    // Taken before the move empties the pointer; the Entry keeps its address when the vector
    // grows.
    Entry* started = entry.get();
    m_entries.push_back(std::move(entry));
    m_byId[started->id] = started;
    Resume(*started);
    return started;
}

// While resuming is set, a Kill of this entry only records a request, and the depth count holds
// Compact back. Clearing the wait first keeps the previous one from being mistaken for the next.
void RoutineScheduler::Resume(Entry& _entry)
{
    _entry.resuming = true;
    ++m_resumeDepth;
    _entry.handle.promise().wait = RoutineWait{};
    _entry.handle.resume();
    --m_resumeDepth;
    _entry.resuming = false;
    Settle(_entry);
}

// The end is tested before the stop request, so a routine that was stopped but still ran to its
// end in that step counts as finished, and a parent awaiting it is resumed.
void RoutineScheduler::Settle(Entry& _entry)
{
    if (_entry.over)
        return;
    if (_entry.handle.done())
    {
        Finish(_entry);
        return;
    }
    if (_entry.stopRequested)
    {
        Kill(_entry);
        return;
    }
    RoutineWait& wait = _entry.handle.promise().wait;
    wait.frame = Time::frameCount;
    wait.pass = m_pass;
}

void RoutineScheduler::Finish(Entry& _entry)
{
    const std::uint64_t id = _entry.id;
    const std::uint64_t parentId = _entry.parentId;
    Forget(_entry);
    // A parent that awaited this child goes on in the same frame, as if the child's end were its own step.
    Entry* parent = FindEntry(parentId);
    // A parent still resuming is inside the await that launched this child, and goes on when that
    // await returns false.
    if (parent == nullptr || parent->resuming || parent->stopRequested)
        return;
    const RoutineWait& wait = parent->handle.promise().wait;
    if (wait.kind == RoutineWaitKind::Routine && wait.routineId == id)
        Resume(*parent);
}

// Unlike Finish, this does not resume a waiting parent: the routines stage does, once IsReady sees
// that the child is no longer running.
void RoutineScheduler::Kill(Entry& _entry)
{
    if (_entry.over)
        return;
    // The owner may be gone before a running routine gets back to us: let go of it now.
    if (_entry.owner != nullptr)
    {
        --_entry.owner->m_routineCount;
        _entry.owner = nullptr;
    }
    // A coroutine cannot be destroyed while it runs, so Settle calls Kill again when the step
    // returns.
    if (_entry.resuming)
    {
        _entry.stopRequested = true;
        return;
    }
    // Copied because the wait lives in the coroutine frame, which Forget destroys.
    const RoutineWait wait = _entry.handle.promise().wait;
    const std::uint64_t id = _entry.id;
    Forget(_entry);
    if (wait.kind == RoutineWaitKind::Routine)
    {
        Entry* child = FindEntry(wait.routineId);
        // Only a child launched by this routine goes down with it; one merely awaited through
        // WaitForRoutine has another parent id and runs on.
        if (child != nullptr && child->parentId == id)
            Kill(*child);
    }
}

void RoutineScheduler::Forget(Entry& _entry)
{
    // The entry is marked over and leaves the map before the frame is destroyed, so calls made by
    // those destructors no longer find it.
    _entry.over = true;
    m_hasOver = true;
    m_byId.erase(_entry.id);
    if (_entry.owner != nullptr)
    {
        --_entry.owner->m_routineCount;
        _entry.owner = nullptr;
    }
    // Destroying the frame runs the routine's destructors, which may call back into the scheduler.
    Routine::Handle handle = _entry.handle;
    _entry.handle = nullptr;
    handle.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& _handle)
{
    if (Entry* entry = FindEntry(_handle.Id()))
        Kill(*entry);
}

void RoutineScheduler::StopAllOwnedBy(const Component& _owner)
{
    if (_owner.m_routineCount <= 0)
        return;
    // Indexed, with the size read afresh each turn, because destructors run by Kill may start
    // routines and so grow the list.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->owner == &_owner)
            Kill(*m_entries[i]);
}

void RoutineScheduler::StopAll()
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        Kill(*m_entries[i]);
    Compact();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& _handle) const
{
    const Entry* entry = FindEntry(_handle.Id());
    return entry != nullptr && !entry->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_byId.begin(), m_byId.end(), [](const auto& _item) { return !_item.second->stopRequested; }));
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t _id) const
{
    // Ids count up from 1, so 0 is free to mean an empty handle or no parent.
    if (_id == 0)
        return nullptr;
    auto found = m_byId.find(_id);
    return found == m_byId.end() ? nullptr : found->second;
}

bool RoutineScheduler::IsReady(const Entry& _entry, bool _endOfFrame, std::uint64_t _pass) const
{
    if (_entry.over || _entry.resuming || _entry.stopRequested)
        return false;
    const RoutineWait& wait = _entry.handle.promise().wait;
    // The pass stamp keeps a wait begun in an end-of-frame pass out of that same pass: stamped 8,
    // it is not ready in pass 8, nor in routines pass 9, but it is in end-of-frame pass 10.
    if (_endOfFrame)
        return wait.kind == RoutineWaitKind::EndOfFrame && wait.pass < _pass;
    switch (wait.kind)
    {
    case RoutineWaitKind::NextFrame:
        return Time::frameCount > wait.frame;
    case RoutineWaitKind::GameSeconds:
        // With until at 2.0, a clock at 1.9999995 already counts as there, since the tolerance
        // brings it to 2.0000005.
        return Time::frameCount > wait.frame && Time::time + kTimeTolerance >= wait.until;
    case RoutineWaitKind::RealSeconds:
        return Time::frameCount > wait.frame && Time::unscaledTime + kTimeTolerance >= wait.until;
    case RoutineWaitKind::Condition:
        return !wait.condition || wait.condition() == wait.conditionValue;
    case RoutineWaitKind::Routine:
        return !IsRunning(RoutineHandle(wait.routineId));
    // A routine suspended without setting a wait keeps None, and no pass resumes it.
    case RoutineWaitKind::None:
    case RoutineWaitKind::EndOfFrame:
        break;
    }
    return false;
}

void RoutineScheduler::Advance()
{
    RunPass(false);
}

void RoutineScheduler::AdvanceEndOfFrame()
{
    RunPass(true);
}

void RoutineScheduler::RunPass(bool _endOfFrame)
{
    const std::uint64_t pass = ++m_pass;
    ++m_iterating;
    // Routines started during this pass wait for the next one.
    const std::size_t count = m_entries.size();
    // Readiness is tested at each entry's turn: a WaitForRoutine waiter placed after the routine
    // that ends here resumes in this pass, one placed before it in the next routines pass.
    for (std::size_t i = 0; i < count; ++i)
        if (IsReady(*m_entries[i], _endOfFrame, pass))
            Resume(*m_entries[i]);
    --m_iterating;
    Compact();
}

void RoutineScheduler::Compact()
{
    if (m_iterating > 0 || m_resumeDepth > 0 || !m_hasOver)
        return;
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& _entry) { return _entry->over; });
    m_hasOver = false;
}

} // namespace Engine
