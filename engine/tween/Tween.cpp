/*
 * Forwards the handle's calls to the shared running state, which the handle holds only weakly.
 * Each method asks Core() first, so a handle whose tween is gone or killed reads as zero or false,
 * and its setters change nothing. The setters only store values; the stepping code reads them
 * later.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace Engine
{

// An expired pointer and a killed tween both give null. The shared pointer returned keeps the
// state alive while the caller uses it, even if a callback drops the tween elsewhere.
std::shared_ptr<TweenCore> Tween::Core() const
{
    std::shared_ptr<TweenCore> core = m_core.lock();
    return core && !core->killed ? core : nullptr;
}

bool Tween::IsActive() const
{
    return Core() != nullptr;
}

bool Tween::IsPlaying() const
{
    auto core = Core();
    // A tween still waiting out its delay counts as playing.
    return core && !core->paused;
}

float Tween::Duration(bool _includeLoops) const
{
    auto core = Core();
    if (!core)
        return 0.0f;
    // With a 0.5 s delay and three loops of 2 s this gives 6.5 - 0.5 = 6; an endless tween stays
    // infinite.
    return _includeLoops ? core->FullDuration() - core->delay : core->Duration();
}

float Tween::Elapsed() const
{
    auto core = Core();
    return core ? core->Elapsed() : 0.0f;
}

int Tween::CompletedLoops() const
{
    auto core = Core();
    return core ? core->completedLoops : 0;
}

Tween& Tween::SetEase(Ease _ease, float _overshootOrAmplitude, float _period)
{
    if (auto core = Core())
    {
        core->ease = _ease;
        // A custom curve wins over the named ease, so it must be cleared for the new ease to show.
        core->customEase = nullptr;
        core->overshootOrAmplitude = _overshootOrAmplitude;
        core->period = _period;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> _curve)
{
    if (auto core = Core())
        core->customEase = std::move(_curve);
    return *this;
}

Tween& Tween::SetDelay(float _seconds)
{
    if (auto core = Core())
        core->delay = std::max(0.0f, _seconds);
    return *this;
}

Tween& Tween::SetLoops(int _loops, LoopType _loopType)
{
    if (auto core = Core())
    {
        // -5 becomes -1 (endless) and 0 becomes 1.
        core->loops = _loops < 0 ? -1 : std::max(1, _loops);
        core->loopType = _loopType;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool _ignore)
{
    if (auto core = Core())
        core->ignoreTimeScale = _ignore;
    return *this;
}

Tween& Tween::SetRelative(bool _relative)
{
    if (auto core = Core())
        core->relative = _relative;
    return *this;
}

Tween& Tween::SetLink(const Object* _owner)
{
    if (auto core = Core())
    {
        // Lets the manager tell a tween without a link from one whose owner is gone.
        core->hasLink = true;
        core->link = ObjectRef<Object>(const_cast<Object*>(_owner));
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> _callback)
{
    if (auto core = Core())
        core->onComplete = std::move(_callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> _callback)
{
    if (auto core = Core())
        core->onUpdate = std::move(_callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> _callback)
{
    if (auto core = Core())
        core->onStepComplete = std::move(_callback);
    return *this;
}

void Tween::Pause()
{
    if (auto core = Core())
        core->paused = true;
}

void Tween::Play()
{
    if (auto core = Core())
        core->paused = false;
}

void Tween::Kill(bool _complete)
{
    auto core = Core();
    if (!core)
        return;
    if (_complete)
        core->CompleteNow();
    core->killed = true;
}

} // namespace Engine
