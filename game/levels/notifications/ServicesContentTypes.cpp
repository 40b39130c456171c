/*
 * Ties each class to the type name that stored content uses, so registration has to happen before
 * assets of these types are loaded.
 */
#include "game/levels/notifications/ServicesContentTypes.h"

#include "engine/assets/AssetTypeRegistry.h"
#include "game/levels/notifications/LocalNotificationDefinition.h"
#include "game/levels/notifications/NotificationDatabase.h"

namespace Brindell::Zintar2::App
{

void ServicesContentTypes::Register()
{
    Engine::AssetTypeRegistry::Register<LocalNotificationDefinition>("LocalNotificationDefinition");
    Engine::AssetTypeRegistry::Register<NotificationDatabase>("NotificationDatabase");
}

} // namespace Brindell::Zintar2::App
