// A handle on a sequence: tweens and callbacks placed on one timeline, built before it starts
// running (its first step is in the frame after it was made).
#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine
{

class SequenceCore;

class Sequence : public Tween
{
  public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& _core);

    // At the end of the timeline so far.
    Sequence& Append(const Tween& _tween);
    // At the start of the tween or callback placed last.
    Sequence& Join(const Tween& _tween);
    Sequence& Insert(float _time, const Tween& _tween);
    Sequence& AppendInterval(float _seconds);
    Sequence& AppendCallback(std::function<void()> _callback);
    Sequence& InsertCallback(float _time, std::function<void()> _callback);

  private:
    std::shared_ptr<SequenceCore> SequenceCorePtr() const;
};

} // namespace Engine
