// Owns the running tweens and steps them once a frame, each by the frame's game time or, when it
// ignores the time scale, its real time. A tween made during a frame takes its first step in the next
// frame. A tween whose linked owner or whose target is gone dies there without completing.
#pragma once

#include "engine/tween/Ease.h"

#include <memory>
#include <vector>

namespace Engine
{

class TweenCore;

class TweenManager
{
  public:
    // The first manager made becomes the current one until it is destroyed.
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* Current();

    // The curve of tweens that set none (sequences are linear).
    static Ease defaultEase;

    void Add(const std::shared_ptr<TweenCore>& _tween);
    // The tweens stage.
    void Advance();
    void KillAll(bool _complete = false);
    // Running top-level tweens and sequences.
    std::size_t ActiveCount() const;

  private:
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> m_tweens;
    int m_iterating = 0;
};

} // namespace Engine
