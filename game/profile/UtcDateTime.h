// A UTC instant in 100-nanosecond ticks since the first instant of year 1, as the profile stores its
// reward times; the minimum value (0 ticks) means "never".
#pragma once

#include "engine/core/DateTime.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace Brindell::Zintar2::SaveSystem
{

// A signed span of ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct UtcDateTime
{
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    // 1970-01-01 00:00:00 in ticks.
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    std::int64_t ticks = 0;

    static UtcDateTime MinValue() { return UtcDateTime{}; }
    // The device clock (Engine::Clock, which tests may pin).
    static UtcDateTime Now();
    static UtcDateTime FromDateTime(const Engine::DateTime& _utc);
    // To the second, towards the past.
    Engine::DateTime ToDateTime() const;

    UtcDateTime operator+(TimeSpan _span) const { return UtcDateTime{ticks + _span.count()}; }
    UtcDateTime operator-(TimeSpan _span) const { return UtcDateTime{ticks - _span.count()}; }
    TimeSpan operator-(const UtcDateTime& _other) const { return TimeSpan{ticks - _other.ticks}; }
    auto operator<=>(const UtcDateTime&) const = default;

    // The universal sortable form: "2024-05-01 13:45:00Z".
    std::string ToString() const;
};

} // namespace Brindell::Zintar2::SaveSystem
