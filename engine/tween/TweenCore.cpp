/*
 * Turns time into loop positions along two routes: Advance adds up frame steps, while
 * GotoInSequence works out the loop from an absolute time and leaves the stored position alone.
 * Both run Begin once, after the delay and before the first ApplyAt, so start values are read
 * late. Callbacks can kill the tween, so Advance checks for that between steps.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

float TweenCore::FullDuration() const
{
    if (loops < 0)
        return std::numeric_limits<float>::infinity();
    return delay + Duration() * static_cast<float>(std::max(1, loops));
}

float TweenCore::Elapsed() const
{
    return m_elapsedDelay + Duration() * static_cast<float>(completedLoops) + m_position;
}

float TweenCore::EasedProgress(float _progress) const
{
    // Only a custom curve has its input clamped to 0..1.
    if (customEase)
        return customEase(std::clamp(_progress, 0.0f, 1.0f));
    return Easing::Evaluate(ease, _progress, overshootOrAmplitude, period);
}

void TweenCore::Begin()
{
    started = true;
    // Advance would never leave its loop here, as a zero-length position always counts as past the
    // end.
    if (loops < 0 && Duration() <= 0.0f)
    {
        Log::Warning("Tween: an endless loop of zero length runs once");
        loops = 1;
    }
    OnFirstStart();
}

void TweenCore::Advance(float _deltaTime)
{
    if (killed || paused)
        return;
    float step = std::max(0.0f, _deltaTime);
    if (m_elapsedDelay < delay)
    {
        m_elapsedDelay += step;
        if (m_elapsedDelay < delay)
            return;
        // Time beyond the delay goes to the first loop: 0.4 s waited of 0.5 plus a 0.3 s step
        // leaves 0.2.
        step = m_elapsedDelay - delay;
        m_elapsedDelay = delay;
    }
    if (!started)
    {
        Begin();
        if (killed)
            return;
    }
    const float duration = Duration();
    m_position += step;
    // A long step sets each loop's end in turn: position 2.5 with 1 s loops ends two loops and
    // leaves 0.5.
    while (m_position >= duration)
    {
        ApplyAt(duration, completedLoops);
        if (killed)
            return;
        const bool lastLoop = loops >= 0 && completedLoops + 1 >= std::max(1, loops);
        if (lastLoop)
        {
            ++completedLoops;
            m_position = 0.0f;
            // A completed tween dies before its callbacks, so that they may start a new one in its place.
            killed = true;
            if (onUpdate)
                onUpdate();
            if (onStepComplete)
                onStepComplete();
            if (onComplete)
                onComplete();
            return;
        }
        ++completedLoops;
        m_position = duration > 0.0f ? m_position - duration : 0.0f;
        OnLoopRestart();
        if (onStepComplete)
            onStepComplete();
        if (killed)
            return;
    }
    ApplyAt(m_position, completedLoops);
    if (!killed && onUpdate)
        onUpdate();
}

void TweenCore::GotoInSequence(float _time)
{
    if (killed)
        return;
    if (!started)
    {
        if (_time < delay)
            return;
        Begin();
    }
    const float time = std::max(0.0f, _time - delay);
    const int loopCount = std::max(1, loops); // an endless loop inside a sequence runs once
    const float duration = Duration();
    // These values hold for a time at or past the end, and for zero length: the last loop at its
    // end.
    int index = loopCount - 1;
    float local = duration;
    if (duration > 0.0f && time < duration * static_cast<float>(loopCount))
    {
        // With three loops of 2 s, time 5 gives loop 2 at 1 s.
        index = std::min(loopCount - 1, static_cast<int>(std::floor(time / duration)));
        local = time - duration * static_cast<float>(index);
    }
    // Loops jumped over still get their end value and restart hook, in order.
    while (completedLoops < index)
    {
        ApplyAt(duration, completedLoops);
        ++completedLoops;
        OnLoopRestart();
    }
    completedLoops = index;
    ApplyAt(local, index);
    if (onUpdate)
        onUpdate();
}

float TweenCore::LengthInSequence() const
{
    return delay + Duration() * static_cast<float>(std::max(1, loops));
}

void TweenCore::Rewind()
{
    if (!started || killed)
        return;
    // The tween stays started, so the start values are not read again.
    completedLoops = 0;
    ApplyAt(0.0f, 0);
}

void TweenCore::CompleteNow()
{
    if (killed)
        return;
    // Makes the current loop the last: after 3 completed loops the limit becomes 4.
    if (loops < 0)
        loops = completedLoops + 1;
    // Advance does nothing while paused.
    paused = false;
    Advance(std::numeric_limits<float>::max());
}

} // namespace Engine
