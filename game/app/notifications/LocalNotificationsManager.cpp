/*
 * Reads the reminder definitions from the game's database and hands the automatic ones to the
 * platform's notification service. Init does the whole round: it fills the list, prepares the
 * platform, then schedules. The first ScheduleNotification turns a definition into translated
 * text, and the second passes finished text to the platform and records the number it returns
 * under the reminder's id. All state is static, so there is one list and one map for the whole
 * program.
 */
#include "game/app/notifications/LocalNotificationsManager.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/notifications/LocalNotificationDefinition.h"
#include "game/levels/notifications/NotificationDatabase.h"

namespace Brindell::Zintar2::App
{

// A missing database or a filter that does not parse leaves the list empty; the channel is still
// registered and old reminders are still cancelled.
void LocalNotificationsManager::Init()
{
    notifications.clear();
    const auto filter = Collections::Tags::TagFilterParser::Parse(LocalNotificationDefinition::TYPE_TAG);
    if (const auto* database = Collections::Definitions::GameConfig::GetDatabaseNullAllowed<NotificationDatabase>(
            std::string(Definitions::DatabaseIds::NOTICATIONS));
        database != nullptr && filter)
    {
        std::vector<LocalNotificationDefinition*> found;
        database->FillWithDefinitionsFromFilter(found, filter.get());
        // The list only points at the definitions and does not own them, so they must stay loaded
        // for as long as it is used.
        notifications.assign(found.begin(), found.end());
    }
    Engine::Services::LocalNotifications& platform = Engine::Services::LocalNotifications::Current();
    if (platform.IsSupported())
    {
        platform.RegisterChannel({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
        // Must come before the loop below: cancelling afterwards would also remove the reminders
        // just scheduled.
        platform.CancelAllNotifications();
    }
    for (const LocalNotificationDefinition* definition : notifications)
        if (definition->ScheduleAutomatically())
            ScheduleNotification(*definition, definition->GetFireDateTime());
}

void LocalNotificationsManager::ScheduleNotification(const LocalNotificationDefinition& _definition,
                                                     const Engine::DateTime& _fireDateTime)
{
    // Checked before a key is drawn, so no draw is made from an empty list. Only this reminder is
    // skipped; Init goes on with the rest.
    if (_definition.i18nTitleKeys.empty() || _definition.i18nTextKeys.empty())
    {
        Engine::Log::Error(std::string(MISSING_KEYS_MESSAGE) + " (notification " + _definition.Id() + ")");
        return;
    }
    // Title and text are drawn separately. This happens even where the platform schedules nothing,
    // since support is checked only in the overload called below.
    const std::string title = Internationalization::I18n::Tr(_definition.GetRandomTitleKey());
    const std::string text = Internationalization::I18n::Tr(_definition.GetRandomTextKey());
    ScheduleNotification(_definition.Id(), title, text, _fireDateTime);
}

void LocalNotificationsManager::ScheduleNotification(const std::string& _id, const std::string& _title,
                                                     const std::string& _text, const Engine::DateTime& _fireDateTime)
{
    Engine::Services::LocalNotifications& platform = Engine::Services::LocalNotifications::Current();
    if (!platform.IsSupported())
        return;
    Engine::Services::LocalNotification notification;
    notification.channelId = CHANNEL_ID;
    notification.title = _title;
    notification.text = _text;
    notification.smallIcon = SMALL_ICON;
    notification.fireTime = _fireDateTime;
    // A second reminder with the same id replaces the number kept for the first.
    notificationNumbersByIdentifier[_id] = platform.Schedule(notification);
}

// Clears only what is held in memory; reminders already given to the platform stay scheduled.
void LocalNotificationsManager::Reset()
{
    notifications.clear();
    notificationNumbersByIdentifier.clear();
}

} // namespace Brindell::Zintar2::App
