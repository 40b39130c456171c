// The shared count-up of the statistics figures.
#include "game/frontend/stats/PlayerStatsAnimatable.h"

#include "engine/tween/Tweens.h"

namespace Brindell::Zintar2::PlayerStats
{

Engine::Tween PlayerStatsAnimatable::CountUp(std::function<void(float)> _show)
{
    Engine::Tween tween = Engine::Tweens::Float(0.0f, 1.0f, DURATION, _show);
    // A steady count: halfway through, the figures show half their values.
    tween.SetEase(Engine::Ease::Linear)
        .SetIgnoreTimeScale(true)
        .SetLink(this)
        .OnComplete([_show] { _show(1.0f); });
    return tween;
}

} // namespace Brindell::Zintar2::PlayerStats
