// Local time through the C library, which reads TZ at each conversion (tzset).
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine
{
namespace
{
std::atomic<bool> g_pinned = false;
std::atomic<std::int64_t> g_pinnedSeconds = 0;
// localtime_r and mktime share the zone state that tzset rebuilds.
std::mutex g_zoneMutex;
} // namespace

std::int64_t Clock::UtcNowSeconds()
{
    if (g_pinned.load())
        return g_pinnedSeconds.load();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Clock::UtcNow()
{
    return DateTime::FromUnixSeconds(UtcNowSeconds());
}

// Built on UtcNow, so a pinned instant shows here too, in the current zone.
DateTime Clock::LocalNow()
{
    return UtcToLocal(UtcNow());
}

DateTime Clock::UtcToLocal(const DateTime& _utc)
{
    const std::time_t seconds = static_cast<std::time_t>(_utc.ToUnixSeconds());
    std::tm local{};
    {
        // Held over tzset and the conversion together, so that no other conversion here rebuilds
        // the zone in between; the result lands in this call's own tm.
        std::lock_guard lock(g_zoneMutex);
        tzset();
        if (localtime_r(&seconds, &local) == nullptr)
            return _utc;
    }
    // tm counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

DateTime Clock::LocalToUtc(const DateTime& _local)
{
    std::tm local{};
    local.tm_year = _local.year - 1900;
    local.tm_mon = _local.month - 1;
    local.tm_mday = _local.day;
    local.tm_hour = _local.hour;
    local.tm_min = _local.minute;
    local.tm_sec = _local.second;
    // Lets mktime decide whether summer time applies; 0 would declare standard time and shift a
    // summer date by an hour.
    local.tm_isdst = -1;
    std::time_t seconds = 0;
    {
        std::lock_guard lock(g_zoneMutex);
        tzset();
        seconds = std::mktime(&local);
    }
    if (seconds == static_cast<std::time_t>(-1))
        return _local;
    return DateTime::FromUnixSeconds(static_cast<std::int64_t>(seconds));
}

void Clock::OverrideNow(std::optional<std::int64_t> _unixSeconds)
{
    // The value is stored before the flag, so a thread that sees a new pin reads its instant and
    // not the initial 0.
    g_pinnedSeconds.store(_unixSeconds.value_or(0));
    g_pinned.store(_unixSeconds.has_value());
}

} // namespace Engine
