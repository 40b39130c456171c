// A reminder scheduled on the device: a title and a text drawn from translation keys, a number of days
// after the launch, at a set hour or at the launch's time of day.
#pragma once

#include "engine/core/DateTime.h"
#include "game/levels/notifications/NotificationDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class LocalNotificationDefinition : public NotificationDefinition
{
  public:
    static constexpr const char* TYPE_TAG = "type=Local";

    LocalNotificationDefinition();

    std::vector<std::string> i18nTitleKeys;
    std::vector<std::string> i18nTextKeys;
    bool scheduleAutomatically = true;
    std::uint32_t daysInterval = 1;
    bool useSpecificTime = true;
    int hour = 12;
    int minute = 0;

    bool ScheduleAutomatically() const { return scheduleAutomatically; }
    // Uniformly drawn; empty for an empty list.
    std::string GetRandomTitleKey() const;
    std::string GetRandomTextKey() const;
    // From the device's local time now.
    Engine::DateTime GetFireDateTime() const;
    Engine::DateTime GetFireDateTime(const Engine::DateTime& _localNow) const;

    void Transfer(Engine::AssetFields& _fields);
};

} // namespace Brindell::Zintar2::App
