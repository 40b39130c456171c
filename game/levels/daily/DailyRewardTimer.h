// The countdown to the next daily gift: the next local noon.
#pragma once

#include "game/levels/daily/DailyTimer.h"

namespace Brindell::Zintar2::Daily
{

class DailyRewardTimer : public DailyTimer
{
  public:
    Engine::DateTime NextUTCDailyDate() const override;
    // Today's noon (local) while the hour is 11 or less, else tomorrow's; in UTC.
    static Engine::DateTime NextUTCDailyDate(const Engine::DateTime& _nowLocal);
};

} // namespace Brindell::Zintar2::Daily
