// Receives every recognised swipe while registered with the input module.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeEventData.h"
#include "engine/ui/EventHandlers.h"

namespace Brindell::UI::EventSystems
{

class ISwipeHandler : public virtual Engine::UI::IEventSystemHandler
{
  public:
    virtual void OnSwipe(SwipeEventData& _eventData) = 0;
};

} // namespace Brindell::UI::EventSystems
