/*
 * Turns a reminder's stored settings into what the device needs: a title key, a text key and the
 * moment to fire. The two keys are drawn independently, so a title is not tied to a text at the
 * same position. The moment is counted from a local time, either the current one or one the caller
 * passes in, which makes the result repeatable. Transfer moves the same fields to or from the
 * asset.
 */
#include "game/levels/notifications/LocalNotificationDefinition.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{
namespace
{
std::string Draw(const std::vector<std::string>& _keys)
{
    // Without this test the code below would index an empty vector.
    if (_keys.empty())
        return {};
    // With three keys the index must be 0, 1 or 2, which relies on Range leaving out its upper
    // bound.
    return _keys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_keys.size())))];
}
} // namespace

LocalNotificationDefinition::LocalNotificationDefinition()
{
    tags = Collections::Tags::TagList({Collections::Tags::Tag(TYPE_TAG)});
}

std::string LocalNotificationDefinition::GetRandomTitleKey() const
{
    return Draw(i18nTitleKeys);
}

std::string LocalNotificationDefinition::GetRandomTextKey() const
{
    return Draw(i18nTextKeys);
}

Engine::DateTime LocalNotificationDefinition::GetFireDateTime() const
{
    return GetFireDateTime(Engine::Clock::LocalNow());
}

Engine::DateTime LocalNotificationDefinition::GetFireDateTime(const Engine::DateTime& _localNow) const
{
    // The days are added before the clock time is replaced, so the interval counts calendar days.
    // From 20:15 on the 3rd, with an interval of 1 and hour 12, the reminder fires at 12:00 on the
    // 4th, under sixteen hours later.
    Engine::DateTime fire = _localNow.AddDays(static_cast<int>(daysInterval));
    if (useSpecificTime)
    {
        fire = fire.Date();
        // Out-of-range settings are pulled to the nearest valid value, so an hour of 24 becomes 23
        // and does not roll into the next day.
        fire.hour = std::clamp(hour, 0, 23);
        fire.minute = std::clamp(minute, 0, 59);
        fire.second = 0;
    }
    return fire;
}

void LocalNotificationDefinition::Transfer(Engine::AssetFields& _fields)
{
    // The base fields go first; the quoted names below are the asset's keys, so renaming one cuts
    // it off from stored content.
    NotificationDefinition::Transfer(_fields);
    _fields.Field("i18nTitleKeys", i18nTitleKeys);
    _fields.Field("i18nTextKeys", i18nTextKeys);
    _fields.Field("scheduleAutomatically", scheduleAutomatically);
    _fields.Field("daysInterval", daysInterval);
    _fields.Field("useSpecificTime", useSpecificTime);
    _fields.Field("hour", hour);
    _fields.Field("minute", minute);
}

} // namespace Brindell::Zintar2::App
