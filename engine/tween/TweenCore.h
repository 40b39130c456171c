// The running state every tween and sequence shares: delay, loops, easing, time source, link to an
// owner, callbacks, and the stepping that turns elapsed time into loop positions. Game code holds
// Tween or Sequence handles; the tween manager (or a parent sequence) owns these.
#pragma once

#include "engine/scene/ObjectRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{

class TweenCore
{
  public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0.0f;
    std::function<float(float)> customEase;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool paused = false;
    bool hasLink = false;
    ObjectRef<Object> link;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // State.
    bool killed = false;
    bool started = false;
    bool inSequence = false;
    std::int64_t createdFrame = 0;
    int completedLoops = 0;

    // One loop, without the delay.
    virtual float Duration() const = 0;
    // Delay and every loop; infinite for endless loops.
    float FullDuration() const;
    // Time spent since the start, the delay included.
    float Elapsed() const;
    // False once the object the tween changes is gone; the tween then dies without completing.
    virtual bool IsTargetAlive() const { return true; }

    // A top-level step of _deltaTime seconds: the delay, then the loops, then the callbacks.
    void Advance(float _deltaTime);
    // Places the tween _time seconds after its start (its delay included) as part of a sequence.
    void GotoInSequence(float _time);
    // Jumps to the end (the end of the current loop for endless loops) and completes.
    void CompleteNow();
    // Back to the start values of the first loop, when it has started (a sequence loop restarting).
    virtual void Rewind();
    // How long it lasts inside a sequence, where endless loops run once.
    float LengthInSequence() const;

  protected:
    float EasedProgress(float _progress) const;
    // Sets the tween's value for a time within loop _loopIndex.
    virtual void ApplyAt(float _loopTime, int _loopIndex) = 0;
    // Reads the start values, the first time the tween runs (after its delay).
    virtual void OnFirstStart() {}
    // A new loop begins.
    virtual void OnLoopRestart() {}

  private:
    void Begin();
    float m_elapsedDelay = 0.0f;
    float m_position = 0.0f;
};

} // namespace Engine
