// A swipe listener for swipes pressed on its own object only, which also reports clicks on it.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeListener.h"
#include "engine/ui/EventHandlers.h"

namespace Brindell::UI::EventSystems
{

class LocalSwipeReceiver : public SwipeListener, public Engine::UI::IPointerClickHandler
{
  public:
    using PointerClickEvent = Engine::Event<Engine::UI::PointerEventData&>;

    PointerClickEvent onClick;

    void OnSwipe(SwipeEventData& _eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& _eventData) override;
};

} // namespace Brindell::UI::EventSystems
