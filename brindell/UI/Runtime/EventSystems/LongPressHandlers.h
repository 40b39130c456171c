// The four handler kinds of a long press: validating and starting it, its progress, its cancel
// and its end. One family, dispatched to the nearest handler of each kind.
#pragma once

#include "brindell/UI/Runtime/EventSystems/PointerLongPressProgressEventData.h"
#include "engine/ui/EventHandlers.h"

namespace Brindell::UI::EventSystems
{

class IPointerLongPressStartHandler : public virtual Engine::UI::IEventSystemHandler
{
  public:
    // May this object start a long press for this pointer now.
    virtual bool ValidateLongPressStart(Engine::UI::PointerEventData& _eventData) = 0;
    virtual void OnPointerLongPressStart(Engine::UI::PointerEventData& _eventData) = 0;
};

class IPointerLongPressProgressHandler : public virtual Engine::UI::IEventSystemHandler
{
  public:
    virtual void OnPointerLongPressProgress(PointerLongPressProgressEventData& _eventData) = 0;
};

class IPointerLongPressCancelHandler : public virtual Engine::UI::IEventSystemHandler
{
  public:
    virtual void OnPointerLongPressCancel(Engine::UI::PointerEventData& _eventData) = 0;
};

class IPointerLongPressEndHandler : public virtual Engine::UI::IEventSystemHandler
{
  public:
    virtual void OnPointerLongPressEnd(Engine::UI::PointerEventData& _eventData) = 0;
};

} // namespace Brindell::UI::EventSystems
