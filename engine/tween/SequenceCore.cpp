/*
 * Plays tweens and callbacks along one timeline. While it is built, entries are collected with
 * their start times and the total length grows; the first start sorts them. Each step turns the
 * loop time into a place on the timeline and moves the entries there, through ApplyForward or, on
 * odd Yoyo loops, in reverse. The done flags and m_appliedTime record how far a forward loop has
 * come, and are cleared at each restart.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine
{

// Entries are sorted once, and ApplyForward walks the list while callbacks run, so it must not
// grow after the start.
bool SequenceCore::CanChange(const char* _operation) const
{
    if (started)
    {
        Log::Warning(std::string("Sequence.") + _operation +
                     ": the sequence is already running; nothing was added");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(float _time, std::shared_ptr<TweenCore> _tween)
{
    if (!CanChange("Insert"))
        return false;
    if (!_tween || _tween->killed || _tween->inSequence || _tween.get() == this)
    {
        Log::Warning("Sequence.Insert: the tween is dead or already in a sequence; nothing was added");
        return false;
    }
    if (_tween->loops < 0)
        Log::Warning("Sequence.Insert: an endless tween inside a sequence runs one loop");
    const float time = std::max(0.0f, _time);
    _tween->inSequence = true;
    // Read before the move below empties _tween.
    const float length = _tween->FullDuration();
    m_entries.push_back(Entry{time, std::move(_tween), nullptr, false});
    m_lastStart = time;
    // A tween that fits inside the timeline does not lengthen it: 1 second inserted at 0.5 leaves
    // a length of 2 as it is.
    m_duration = std::max(m_duration, time + (std::isfinite(length) ? length : 0.0f));
    return true;
}

bool SequenceCore::InsertCallback(float _time, std::function<void()> _callback)
{
    if (!CanChange("InsertCallback"))
        return false;
    const float time = std::max(0.0f, _time);
    m_entries.push_back(Entry{time, nullptr, std::move(_callback), false});
    m_lastStart = time;
    m_duration = std::max(m_duration, time);
    return true;
}

bool SequenceCore::AppendInterval(float _seconds)
{
    if (!CanChange("AppendInterval"))
        return false;
    // A gap has no entry, so m_lastStart stays at the last tween or callback.
    m_duration += std::max(0.0f, _seconds);
    return true;
}

void SequenceCore::OnFirstStart()
{
    // Entries run in time order; those placed at the same time keep the order they were added in.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& _a, const Entry& _b) { return _a.start < _b.start; });
}

void SequenceCore::ApplyAt(float _loopTime, int _loopIndex)
{
    const bool backwards = loopType == LoopType::Yoyo && _loopIndex % 2 == 1;
    float time = backwards ? m_duration - _loopTime : _loopTime;
    if (m_duration > 0.0f && (ease != Ease::Linear || customEase))
        time = EasedProgress(time / m_duration) * m_duration;

    // Latest entries go first, undoing the forward order. A tween that starts at 2 is put at 0.4
    // when time is 2.4, and at 0 once time falls below 2. This branch calls neither entry
    // callbacks nor onComplete.
    if (backwards)
    {
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        {
            if (!entry->tween || !entry->tween->started)
                continue;
            entry->tween->GotoInSequence(
                std::clamp(time - entry->start, 0.0f, entry->tween->LengthInSequence()));
            if (killed)
                return;
        }
        return;
    }
    if (time > m_appliedTime)
    {
        // Stop at each start and end crossed on the way, so that callbacks and completions come in time
        // order.
        m_breaks.clear();
        for (const Entry& entry : m_entries)
        {
            if (entry.done)
                continue;
            const float end = entry.start + (entry.tween ? entry.tween->LengthInSequence() : 0.0f);
            for (float point : {entry.start, end})
                if (point > m_appliedTime && point < time)
                    m_breaks.push_back(point);
        }
        // Ends need not follow the order of starts: from 0, entries over 0 to 3 and 1 to 2 give 3,
        // 1, 2.
        std::sort(m_breaks.begin(), m_breaks.end());
        for (float point : m_breaks)
        {
            ApplyForward(point);
            if (killed)
                return;
        }
    }
    ApplyForward(time);
    m_appliedTime = time;
}

void SequenceCore::ApplyForward(float _time)
{
    const float time = _time;
    for (Entry& entry : m_entries)
    {
        if (time < entry.start || entry.done)
            continue;
        if (!entry.tween)
        {
            // Marked before the call, so the callback cannot run again in this loop even if it
            // steps the sequence itself.
            entry.done = true;
            if (entry.callback)
                entry.callback();
            if (killed)
                return;
            continue;
        }
        TweenCore& tween = *entry.tween;
        const float length = tween.LengthInSequence();
        const float local = time - entry.start;
        // A step past the end still puts the tween on its last position before it completes: with
        // start 2 and length 1, time 3.7 goes to 1.
        tween.GotoInSequence(std::min(local, length));
        if (killed)
            return;
        if (local >= length)
        {
            entry.done = true;
            if (tween.onComplete)
                tween.onComplete();
            if (killed)
                return;
        }
    }
}

void SequenceCore::OnLoopRestart()
{
    // A Yoyo loop turns round where the last one stopped, so its tweens keep their places; the
    // other loop types start over.
    if (loopType != LoopType::Yoyo)
        RewindEntries();
    for (Entry& entry : m_entries)
        entry.done = false;
    m_appliedTime = 0.0f;
}

void SequenceCore::Rewind()
{
    if (!started || killed)
        return;
    completedLoops = 0;
    RewindEntries();
    for (Entry& entry : m_entries)
        entry.done = false;
    m_appliedTime = 0.0f;
}

// If one tween moves a value from 0 to 5 and a later one from 5 to 8, this order sets 5, then 0.
void SequenceCore::RewindEntries()
{
    // The latest tween first, so that where two tweens move one value the earliest one's start wins.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        if (entry->tween)
            entry->tween->Rewind();
}

} // namespace Engine
