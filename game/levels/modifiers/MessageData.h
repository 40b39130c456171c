// One in-game announcement raised by a level modifier and queued by the play manager.
#pragma once

#include "game/levels/modifiers/MessageContext.h"
#include "game/levels/modifiers/ModifierPriority.h"

#include <string>

namespace Brindell::Zintar2::Levels::Modifiers
{

struct MessageData
{
    std::string i18nKey;
    MessageContext context = MessageContext::roomStart;
    ModifierPriority priority = ModifierPriority::normal;

    bool operator==(const MessageData&) const = default;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
