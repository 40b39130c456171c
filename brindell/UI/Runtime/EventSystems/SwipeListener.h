// Raises onSwipe with the direction of every recognised swipe, or only of swipes pressed on
// its own object.
#pragma once

#include "brindell/UI/Runtime/EventSystems/AbstractSwipeHandler.h"
#include "engine/core/Event.h"

namespace Brindell::UI::EventSystems
{

using SwipeEvent = Engine::Event<SwipeDirection>;

class SwipeListener : public AbstractSwipeHandler
{
  public:
    bool swipeFromSelfOnly = false;
    SwipeEvent& OnSwipeEvent() { return onSwipe; }

    void OnSwipe(SwipeEventData& _eventData) override;

  protected:
    bool PressedOnSelf(const SwipeEventData& _eventData) const;
    SwipeEvent onSwipe;
};

} // namespace Brindell::UI::EventSystems
