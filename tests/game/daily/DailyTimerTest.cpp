/*
 * Checks the arithmetic behind the countdowns: a target moment is worked out from a given time,
 * and the seconds left until it are printed as text. The tests pass the current time in and build
 * their definitions in place, so neither the clock nor game content plays a part. The level
 * countdown reckons in UTC, while the reward countdown takes a local time and answers in UTC,
 * which makes the time zone matter there.
 */
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/core/Log.h"
#include "game/levels/daily/DailyLevelTimer.h"
#include "game/levels/daily/DailyRewardTimer.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Brindell::Zintar2::Daily::DailyLevelTimer;
using Brindell::Zintar2::Daily::DailyRewardTimer;
using Brindell::Zintar2::Daily::DailyTimer;
using Brindell::Zintar2::Definitions::LevelRecurrence;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;
using Engine::DateTime;

TEST(DailyTimers, CountdownPrintsWholeHoursMinutesAndSeconds)
{
    struct Case
    {
        std::int64_t seconds;
        const char* text;
    };
    // Hours do not roll over into days: 6 days and 14 hours print as 158 hours. A moment already
    // past prints as zero, not as a negative time.
    const Case cases[] = {
        {5 * 3600 + 40 * 60 + 10, "05:40:10"}, // truncated, never rounded up to 06
        {(6 * 24 + 14) * 3600, "158:00:00"},   {59, "00:00:59"}, {0, "00:00:00"}, {-30, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyTimer::FormatRemainingTime(c.seconds), c.text) << c.seconds;
}

TEST(DailyTimers, LevelCountdownTargetsTheNextUtcMidnightOrMonday)
{
    RecurrentLevelDefinition daily;
    daily.recurrence = LevelRecurrence::daily;
    RecurrentLevelDefinition weekly;
    weekly.recurrence = LevelRecurrence::weekly;
    RecurrentLevelDefinition monthly;
    monthly.recurrence = LevelRecurrence::monthly;
    struct Case
    {
        const RecurrentLevelDefinition* level;
        DateTime nowUtc;
        DateTime expected;
    };
    // The target lies strictly after the given time: on a Monday the weekly one is seven days on.
    // A monthly level has no target, so the given time comes back unchanged.
    const Case cases[] = {
        {&daily, {2025, 3, 3, 10, 0, 0}, {2025, 3, 4}},
        {&daily, {2025, 12, 31, 23, 59, 59}, {2026, 1, 1}},
        {&weekly, {2025, 3, 3, 10, 0, 0}, {2025, 3, 10}}, // a Monday: the next one
        {&weekly, {2025, 3, 9, 23, 0, 0}, {2025, 3, 10}}, // a Sunday
        {&weekly, {2025, 3, 6, 1, 0, 0}, {2025, 3, 10}},
        {&monthly, {2025, 3, 6, 1, 0, 0}, {2025, 3, 6, 1, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyLevelTimer::NextUTCDailyDate(c.nowUtc, true, c.level), c.expected)
            << c.nowUtc.ToString();

    // Target and text together: from Monday 10:00 to the next Monday 00:00 are 6 days and 14
    // hours, hence 158 hours.
    const DateTime monday{2025, 3, 3, 10, 0, 0};
    const DateTime target = DailyLevelTimer::NextUTCDailyDate(monday, true, &weekly);
    EXPECT_EQ(DailyTimer::FormatRemainingTime(target.ToUnixSeconds() - monday.ToUnixSeconds()), "158:00:00");
    // With the flag off, or with no level, the time comes back as it was, which leaves zero
    // seconds to count; only the missing level is logged.
    EXPECT_EQ(DailyLevelTimer::NextUTCDailyDate(monday, false, &weekly), monday);
    Engine::LogCapture log;
    EXPECT_EQ(DailyLevelTimer::NextUTCDailyDate(monday, true, nullptr), monday);
    EXPECT_TRUE(log.Contains("The selected level must have a RecurrentLevelDefinition definition"));
}

TEST(DailyTimers, RewardCountdownTargetsTheNextLocalNoon)
{
    // Pins the zone so the expected times hold on any machine. POSIX writes the offset with its
    // sign turned round: -3 is three hours ahead of UTC, so local noon is 09:00 UTC.
    const ZtTest::ScopedEnvironment zone("TZ", "<+03>-3");
    struct Case
    {
        DateTime nowLocal;
        DateTime expectedUtc;
    };
    // Noon itself already counts as past: 11:59 aims at the same day, 12:00 at the next.
    const Case cases[] = {
        {{2025, 3, 3, 11, 59, 0}, {2025, 3, 3, 9, 0, 0}},
        {{2025, 3, 3, 12, 0, 0}, {2025, 3, 4, 9, 0, 0}},
        {{2025, 3, 3, 0, 0, 0}, {2025, 3, 3, 9, 0, 0}},
        {{2025, 12, 31, 18, 0, 0}, {2026, 1, 1, 9, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyRewardTimer::NextUTCDailyDate(c.nowLocal), c.expectedUtc) << c.nowLocal.ToString();
}

TEST(DailyTimers, CalendarMonthIsANumberOrTheShortName)
{
    EXPECT_EQ(DailyLevelTimer::MonthText({2025, 3, 3}, "en-US", true), "3");
    EXPECT_EQ(DailyLevelTimer::MonthText({2025, 3, 3}, "en-US", false), "Mar");
    // The short name follows the culture's own habit, here with the German full stop.
    EXPECT_EQ(DailyLevelTimer::MonthText({2025, 11, 3}, "de-DE", false), "Nov.");
    EXPECT_EQ(DailyLevelTimer::MonthText({2025, 3, 3}, "", false), "Mar") << "no culture reads as English";
}

} // namespace
