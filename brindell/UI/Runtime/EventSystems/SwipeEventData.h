// What a swipe handler receives: the pointer record that swiped (its press target tells where
// the swipe began) and the direction the handler's axes make of it.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/ui/EventData.h"

namespace Brindell::UI::EventSystems
{

class SwipeEventData : public Engine::UI::BaseEventData
{
  public:
    SwipeEventData(Engine::UI::EventSystem* _eventSystem, Engine::UI::PointerEventData* _pointerEvent,
                   SwipeDirection _direction)
        : BaseEventData(_eventSystem), pointerEvent(_pointerEvent), direction(_direction)
    {
    }

    Engine::UI::PointerEventData* pointerEvent;
    SwipeDirection direction;

    bool IsVertical() const { return static_cast<int>(direction) < 2; }
};

} // namespace Brindell::UI::EventSystems
