// Conversions between profile ticks and the engine's clock and calendar.
#include "game/profile/UtcDateTime.h"

#include "engine/core/Clock.h"

namespace Brindell::Zintar2::SaveSystem
{

UtcDateTime UtcDateTime::Now()
{
    // The clock gives whole seconds, so the ticks of a time made here are a multiple of
    // 10,000,000.
    return UtcDateTime{UNIX_EPOCH_TICKS + Engine::Clock::UtcNowSeconds() * TICKS_PER_SECOND};
}

UtcDateTime UtcDateTime::FromDateTime(const Engine::DateTime& _utc)
{
    return UtcDateTime{UNIX_EPOCH_TICKS + _utc.ToUnixSeconds() * TICKS_PER_SECOND};
}

Engine::DateTime UtcDateTime::ToDateTime() const
{
    std::int64_t sinceEpoch = ticks - UNIX_EPOCH_TICKS;
    std::int64_t seconds = sinceEpoch / TICKS_PER_SECOND;
    // Integer division rounds towards zero, so times before 1970 need one second less. For -1 tick
    // the quotient is 0 and the remainder -1, which gives second -1 and not 0.
    if (sinceEpoch % TICKS_PER_SECOND < 0)
        --seconds;
    return Engine::DateTime::FromUnixSeconds(seconds);
}

std::string UtcDateTime::ToString() const
{
    return ToDateTime().ToString() + "Z";
}

} // namespace Brindell::Zintar2::SaveSystem
