// The handler interfaces the event system dispatches to; a component implements the ones it needs.
// They form one family on purpose: a dispatch looks them up by type on each element.
#pragma once

#include "engine/ui/EventData.h"

namespace Engine::UI
{

// Common root of the handler interfaces. The others inherit it virtually, so a component with
// several of them, such as a button taking clicks and submits, has one such base and converts to
// it without ambiguity. The language forbids a static_cast down from a virtual base, so going from
// here to a specific handler takes a dynamic_cast.
class IEventSystemHandler
{
  public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler
{
  public:
    // Called from the innermost element outwards; the element joins the hovered list only after
    // its handler returns.
    virtual void OnPointerEnter(PointerEventData& _data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler
{
  public:
    // On a move between elements this stops below their common ancestor; when the pointer leaves
    // everything, each hovered element gets it.
    virtual void OnPointerExit(PointerEventData& _data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnPointerDown(PointerEventData& _data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnPointerUp(PointerEventData& _data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler
{
  public:
    // The record's button is not filtered beforehand for the implementer: Button and Dropdown both
    // check for the left one themselves.
    virtual void OnPointerClick(PointerEventData& _data) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnInitializePotentialDrag(PointerEventData& _data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnBeginDrag(PointerEventData& _data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnDrag(PointerEventData& _data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnEndDrag(PointerEventData& _data) = 0;
};
class IDropHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnDrop(PointerEventData& _data) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnScroll(PointerEventData& _data) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnSelect(BaseEventData& _data) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnDeselect(BaseEventData& _data) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnUpdateSelected(BaseEventData& _data) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler
{
  public:
    // A record from GetAxisEventData is reused, so copy its values instead of keeping the
    // reference.
    virtual void OnMove(AxisEventData& _data) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler
{
  public:
    // Brings no button or position, so implementers check only their own state.
    virtual void OnSubmit(BaseEventData& _data) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler
{
  public:
    virtual void OnCancel(BaseEventData& _data) = 0;
};

} // namespace Engine::UI
