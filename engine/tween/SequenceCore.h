// A timeline of tweens and callbacks placed at times. Moving forward, each tween whose place has been
// reached is set to its own time and completes once its end is passed; each callback fires once per
// loop when its time is reached. Restart loops put the tweens back at their start values, yoyo loops
// play them backwards (callbacks fire only on the way forward).
#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class SequenceCore final : public TweenCore
{
  public:
    SequenceCore() { ease = Ease::Linear; }

    // False, logged, once the sequence has started or for a tween that cannot join it.
    bool Insert(float _time, std::shared_ptr<TweenCore> _tween);
    bool InsertCallback(float _time, std::function<void()> _callback);
    bool Append(std::shared_ptr<TweenCore> _tween) { return Insert(m_duration, std::move(_tween)); }
    // At the start of the tween or callback placed last.
    bool Join(std::shared_ptr<TweenCore> _tween) { return Insert(m_lastStart, std::move(_tween)); }
    bool AppendInterval(float _seconds);
    bool AppendCallback(std::function<void()> _callback)
    {
        return InsertCallback(m_duration, std::move(_callback));
    }

    float Duration() const override { return m_duration; }
    void Rewind() override;

  protected:
    void OnFirstStart() override;
    void ApplyAt(float _loopTime, int _loopIndex) override;
    void OnLoopRestart() override;

  private:
    struct Entry
    {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool done = false;
    };
    bool CanChange(const char* _operation) const;
    void RewindEntries();
    void ApplyForward(float _time);

    std::vector<Entry> m_entries;
    float m_duration = 0.0f;
    float m_lastStart = 0.0f;
    // Where the current loop was last set, so that a long step visits every start and end on its way.
    float m_appliedTime = 0.0f;
    std::vector<float> m_breaks;
};

} // namespace Engine
