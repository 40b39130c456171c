// The reminders outside the game: at every launch everything scheduled before is cancelled and each
// automatic reminder of "_notifications" is scheduled again, its title and text drawn from its keys and
// translated then. Only a device with local notifications schedules anything; a desktop has none.
#pragma once

#include "engine/core/DateTime.h"

#include <map>
#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class LocalNotificationDefinition;

class LocalNotificationsManager
{
  public:
    LocalNotificationsManager() = delete;

    static constexpr const char* CHANNEL_ID = "zintar2-notifications";
    static constexpr const char* CHANNEL_NAME = "Default Zintar 2 Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int CHANNEL_IMPORTANCE = 3;
    static constexpr const char* SMALL_ICON = "small_icon_zintar2";
    static constexpr const char* MISSING_KEYS_MESSAGE = "At least one I18n key must exist";

    // Once, when the boot object is created.
    static void Init();
    static void ScheduleNotification(const LocalNotificationDefinition& _definition,
                                     const Engine::DateTime& _fireDateTime);
    static void ScheduleNotification(const std::string& _id, const std::string& _title, const std::string& _text,
                                     const Engine::DateTime& _fireDateTime);

    static const std::vector<const LocalNotificationDefinition*>& Notifications() { return notifications; }
    static const std::map<std::string, int>& NotificationNumbersByIdentifier() { return notificationNumbersByIdentifier; }
    // Forgets what Init read (tests).
    static void Reset();

  private:
    static inline std::vector<const LocalNotificationDefinition*> notifications;
    static inline std::map<std::string, int> notificationNumbersByIdentifier;
};

} // namespace Brindell::Zintar2::App
