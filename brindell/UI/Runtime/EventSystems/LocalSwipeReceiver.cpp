/*
 * Narrows swipes to those pressed on this element, whatever swipeFromSelfOnly says, and hands
 * clicks straight to the listeners of onClick.
 */
#include "brindell/UI/Runtime/EventSystems/LocalSwipeReceiver.h"

namespace Brindell::UI::EventSystems
{

void LocalSwipeReceiver::OnSwipe(SwipeEventData& _eventData)
{
    if (PressedOnSelf(_eventData))
        SwipeListener::OnSwipe(_eventData);
}

void LocalSwipeReceiver::OnPointerClick(Engine::UI::PointerEventData& _eventData)
{
    onClick.Raise(_eventData);
}

} // namespace Brindell::UI::EventSystems
