/*
 * Passes a swipe's direction on to onSwipe, optionally only if the press landed on this element; a
 * swipe without a pointer record fails that check.
 */
#include "brindell/UI/Runtime/EventSystems/SwipeListener.h"

#include "engine/ui/UIElement.h"

namespace Brindell::UI::EventSystems
{

bool SwipeListener::PressedOnSelf(const SwipeEventData& _eventData) const
{
    return _eventData.pointerEvent != nullptr && _eventData.pointerEvent->pointerPress() == &Element();
}

void SwipeListener::OnSwipe(SwipeEventData& _eventData)
{
    if (swipeFromSelfOnly && !PressedOnSelf(_eventData))
        return;
    onSwipe.Raise(_eventData.direction);
}

} // namespace Brindell::UI::EventSystems
