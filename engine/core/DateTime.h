// A calendar date and time of day to the second, with no zone of its own: the clock says whether a
// value is UTC or local. Day arithmetic follows the proleptic Gregorian calendar.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine
{

struct DateTime
{
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00:00 when the fields are read as UTC, and back.
    std::int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(std::int64_t _seconds);
    // False for fields out of range (a 30 February, an hour 24).
    bool IsValid() const;

    // 0 Sunday, 1 Monday ... 6 Saturday.
    int DayOfWeek() const;
    // The same day at 00:00:00.
    DateTime Date() const;
    DateTime AddDays(int _days) const;
    DateTime AddSeconds(std::int64_t _seconds) const;
    // "2025-03-03 08:49:37".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace Engine
