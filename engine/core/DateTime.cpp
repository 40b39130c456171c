// Calendar arithmetic through the standard library's civil calendar.
#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdio>

namespace Engine
{

std::int64_t DateTime::ToUnixSeconds() const
{
    using namespace std::chrono;
    // An out-of-range day in a valid month is counted on from the first of that month, so
    // 2025-02-30 gives the same day number as 2025-03-02.
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    // The day count is widened before the multiplication, which keeps dates past January 2038 from
    // overflowing 32 bits.
    return static_cast<std::int64_t>(days.time_since_epoch().count()) * 86400 + hour * 3600 + minute * 60 +
           second;
}

DateTime DateTime::FromUnixSeconds(std::int64_t _seconds)
{
    using namespace std::chrono;
    std::int64_t dayCount = _seconds / 86400;
    std::int64_t secondOfDay = _seconds % 86400;
    // Division truncates toward zero, so moments before 1970 need a borrow: -1 gives day 0 and
    // second -1, which becomes day -1 and second 86399, or 1969-12-31 23:59:59.
    if (secondOfDay < 0)
    {
        secondOfDay += 86400;
        --dayCount;
    }
    const year_month_day date{sys_days{days{dayCount}}};
    DateTime value;
    value.year = static_cast<int>(date.year());
    value.month = static_cast<int>(static_cast<unsigned>(date.month()));
    value.day = static_cast<int>(static_cast<unsigned>(date.day()));
    value.hour = static_cast<int>(secondOfDay / 3600);
    value.minute = static_cast<int>(secondOfDay / 60 % 60);
    value.second = static_cast<int>(secondOfDay % 60);
    return value;
}

bool DateTime::IsValid() const
{
    using namespace std::chrono;
    // Checked before the casts below, because the chrono month and day types hold only small
    // unsigned values. The upper bound of 31 is coarse; ok() then applies month lengths and leap
    // years.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    return date.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::DayOfWeek() const
{
    using namespace std::chrono;
    const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<int>(weekday{days}.c_encoding());
}

DateTime DateTime::Date() const
{
    return DateTime{year, month, day, 0, 0, 0};
}

DateTime DateTime::AddDays(int _days) const
{
    // Widened first, since 24856 days in seconds already exceed a 32-bit int.
    return AddSeconds(static_cast<std::int64_t>(_days) * 86400);
}

DateTime DateTime::AddSeconds(std::int64_t _seconds) const
{
    // Going through the seconds count carries into every field: 2024-12-31 23:59:59 plus 1 gives
    // 2025-01-01 00:00:00.
    return FromUnixSeconds(ToUnixSeconds() + _seconds);
}

std::string DateTime::ToString() const
{
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return text;
}

} // namespace Engine
