// The capability of raising in-game announcements.
#pragma once

#include "game/levels/modifiers/IModifier.h"

#include "engine/core/Event.h"
#include "game/levels/modifiers/MessageData.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Gives out the modifier's event by reference, so listeners subscribe to the very object that the
// modifier raises its messages on.
class IMessageEmitterModifier : public virtual IModifier
{
  public:
    static const ModifierType& Type();

    virtual Engine::Event<const MessageData&>& OnMessageEmitted() = 0;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
