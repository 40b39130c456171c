// The countdown text of the daily timers.
#include "game/levels/daily/DailyTimer.h"

#include "engine/core/Clock.h"

#include <cstdio>

namespace Brindell::Zintar2::Daily
{

std::string DailyTimer::FormatRemainingTime(std::int64_t _seconds)
{
    const std::int64_t seconds = _seconds > 0 ? _seconds : 0;
    // Whole hours: a countdown that rounds would show 06:40:10 with five hours forty left.
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void DailyTimer::Refresh()
{
    if (remainingTimeText == nullptr)
        return;
    const std::int64_t remaining = NextUTCDailyDate().ToUnixSeconds() - Engine::Clock::UtcNowSeconds();
    remainingTimeText->SetText(FormatRemainingTime(remaining));
}

} // namespace Brindell::Zintar2::Daily
