// A handle on a running tween (or sequence). The setters chain and do nothing on a dead handle, so
// game code may keep a handle, kill it before starting another, and ask whether it is still active.
// A tween killed, completed or whose linked owner was destroyed reads inactive.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>

namespace Engine
{

class Object;
class TweenCore;

class Tween
{
  public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& _core) : m_core(_core) {}

    bool IsActive() const;
    bool IsPlaying() const;
    float Duration(bool _includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease _ease, float _overshootOrAmplitude = Easing::kDefaultOvershoot, float _period = 0.0f);
    // A curve of its own: progress 0..1 in, eased value out (an authored animation curve).
    Tween& SetEase(std::function<float(float)> _curve);
    Tween& SetDelay(float _seconds);
    // _loops -1 loops forever.
    Tween& SetLoops(int _loops, LoopType _loopType = LoopType::Restart);
    // Runs on real time, so it goes on while the game's time scale is 0.
    Tween& SetIgnoreTimeScale(bool _ignore = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool _relative = true);
    // Bound to the object's (or component's) life: once it is destroyed the tween dies without completing.
    Tween& SetLink(const Object* _owner);
    Tween& OnComplete(std::function<void()> _callback);
    Tween& OnUpdate(std::function<void()> _callback);
    Tween& OnStepComplete(std::function<void()> _callback);

    void Pause();
    void Play();
    // With _complete it first jumps to its end and runs its completion.
    void Kill(bool _complete = false);
    void Complete() { Kill(true); }

    std::shared_ptr<TweenCore> Core() const;

  protected:
    std::weak_ptr<TweenCore> m_core;
};

} // namespace Engine
