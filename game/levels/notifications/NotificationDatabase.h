// The database "_notifications".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/notifications/NotificationDefinition.h"

namespace Brindell::Zintar2::App
{

// Adds no members to the generic database; it gives the reminders' database a type of its own that
// the asset registry can register by name.
class NotificationDatabase : public Collections::Definitions::GenericDatabase<NotificationDefinition>
{
};

} // namespace Brindell::Zintar2::App
