// How far a long press has come, in [0, 1), for progress handlers and indicators.
#pragma once

#include "engine/ui/EventData.h"

namespace Brindell::UI::EventSystems
{

class PointerLongPressProgressEventData : public Engine::UI::BaseEventData
{
  public:
    PointerLongPressProgressEventData(Engine::UI::EventSystem* _eventSystem,
                                      Engine::UI::PointerEventData* _pointerEvent, float _progress)
        : BaseEventData(_eventSystem), pointerEvent(_pointerEvent), progress(_progress)
    {
    }

    Engine::UI::PointerEventData* pointerEvent;
    float progress;
};

} // namespace Brindell::UI::EventSystems
