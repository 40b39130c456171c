/*
 * Picks the clip that follows this one, using random draws supplied by the caller.
 */
#include "game/app/MusicLoop.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

Loop MusicLoop::GetRandomTransitionableLoop(bool _forceNoLoop,
                                            const std::function<float()>& _randomValue) const
{
    if (canLoop && !_forceNoLoop && _randomValue() < loopMaxProbability)
        return name;
    if (transitionableLoops.empty())
        return name;
    const auto count = static_cast<float>(transitionableLoops.size());
    // A draw of exactly 1 would index past the end: with 3 entries, 1.0 * 3 is clamped to 2.
    const auto index = static_cast<std::size_t>(std::clamp(_randomValue() * count, 0.0f, count - 1.0f));
    return transitionableLoops[index];
}

} // namespace Brindell::Zintar2::App
