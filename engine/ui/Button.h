// A pressable control that raises onClick on a click while it is interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI
{

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& _data) override;
    void OnSubmit(BaseEventData& _data) override;
};

} // namespace Engine::UI
