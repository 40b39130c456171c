/*
 * Keeps the running tweens in one list and steps them in a single pass per call. Finished or
 * killed tweens are only marked, and Compact removes them once no pass is running, so callbacks
 * may add or kill tweens mid-pass. The first manager made is published through a global pointer.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace Engine
{
namespace
{
TweenManager* g_currentTweens = nullptr;
}

Ease TweenManager::defaultEase = Ease::OutQuad;

TweenManager::TweenManager()
{
    if (g_currentTweens == nullptr)
        g_currentTweens = this;
    else
        Log::Warning("TweenManager: a second tween manager was created; the first stays current");
}

TweenManager::~TweenManager()
{
    // Others may still share these tweens, so the mark makes their handles read inactive.
    for (auto& tween : m_tweens)
        tween->killed = true;
    m_tweens.clear();
    if (g_currentTweens == this)
        g_currentTweens = nullptr;
}

TweenManager* TweenManager::Current()
{
    return g_currentTweens;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& _tween)
{
    _tween->createdFrame = Time::frameCount;
    m_tweens.push_back(_tween);
}

void TweenManager::Advance()
{
    // A counter rather than a flag: a callback that calls KillAll takes it from 1 to 2 and back to
    // 1, so the list is not compacted under the outer pass.
    ++m_iterating;
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // A copy: callbacks may add tweens and move the list.
        std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (tween->killed || tween->inSequence || tween->createdFrame == Time::frameCount)
            continue;
        if ((tween->hasLink && !tween->link) || !tween->IsTargetAlive())
        {
            tween->killed = true;
            continue;
        }
        // A tween whose callback throws is logged and ends there; the others go on.
        if (!Guarded("TweenManager: a tween's step", [&]
                     { tween->Advance(tween->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime); }))
            tween->killed = true;
    }
    --m_iterating;
    Compact();
}

void TweenManager::KillAll(bool _complete)
{
    ++m_iterating;
    // The size is read anew each round, so tweens added by completion callbacks are killed too.
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
    {
        std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (_complete && !tween->inSequence)
            tween->CompleteNow();
        tween->killed = true;
    }
    --m_iterating;
    Compact();
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                                  [](const auto& _tween)
                                                  { return !_tween->killed && !_tween->inSequence; }));
}

void TweenManager::Compact()
{
    if (m_iterating > 0)
        return;
    // Tweens that joined a sequence leave the list here; the sequence's own entry keeps them alive
    // and its timeline sets them.
    std::erase_if(m_tweens, [](const std::shared_ptr<TweenCore>& _tween)
                  { return _tween->killed || _tween->inSequence; });
}

} // namespace Engine
