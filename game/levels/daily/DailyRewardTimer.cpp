// The gift countdown targets noon in the player's own zone.
#include "game/levels/daily/DailyRewardTimer.h"

#include "engine/core/Clock.h"

namespace Brindell::Zintar2::Daily
{

Engine::DateTime DailyRewardTimer::NextUTCDailyDate() const
{
    return NextUTCDailyDate(Engine::Clock::LocalNow());
}

Engine::DateTime DailyRewardTimer::NextUTCDailyDate(const Engine::DateTime& _nowLocal)
{
    Engine::DateTime noon = (_nowLocal.hour <= 11 ? _nowLocal : _nowLocal.AddDays(1)).Date();
    noon.hour = 12;
    return Engine::Clock::LocalToUtc(noon);
}

} // namespace Brindell::Zintar2::Daily
