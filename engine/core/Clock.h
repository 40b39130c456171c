// The wall clock and the device's time zone (from TZ and the system's zone files). Tests may pin
// "now" to a fixed instant; the zone always comes from the environment.
#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>

namespace Engine
{

class Clock
{
  public:
    Clock() = delete;

    static std::int64_t UtcNowSeconds();
    static DateTime UtcNow();
    static DateTime LocalNow();
    static DateTime UtcToLocal(const DateTime& _utc);
    // A local time that a clock change skips or repeats resolves as the system's own conversion does.
    static DateTime LocalToUtc(const DateTime& _local);

    // Pins UtcNowSeconds to a value; nothing returns to the real clock.
    static void OverrideNow(std::optional<std::int64_t> _unixSeconds);
};

} // namespace Engine
