// Base of a view that shows the progress of any long press (a filling ring, say); registered
// with the input module while enabled.
#pragma once

#include "brindell/UI/Runtime/EventSystems/PointerLongPressProgressEventData.h"
#include "engine/ui/UIComponent.h"

namespace Brindell::UI::EventSystems
{

class AbstractLongPressProgressIndicator : public Engine::UI::UIComponent
{
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void ShowLongPressProgress(PointerLongPressProgressEventData& _eventData) = 0;
    virtual void HideLongPressProgress(Engine::UI::PointerEventData& _eventData, bool _completed) = 0;
};

} // namespace Brindell::UI::EventSystems
