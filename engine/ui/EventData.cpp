/*
 * Removes a departing element from a pointer record, nulling only the slots that match so that the
 * rest of the pointer's state carries on.
 */
#include "engine/ui/EventData.h"

#include <algorithm>

namespace Engine::UI
{

void PointerEventData::Forget(const UIElement* _element)
{
    auto clear = [&](UIElement*& _slot)
    {
        if (_slot == _element)
            _slot = nullptr;
    };
    clear(pointerEnter);
    clear(lastPress);
    clear(rawPointerPress);
    clear(pointerDrag);
    clear(m_pointerPress);
    clear(pointerCurrentRaycast.element);
    clear(pointerPressRaycast.element);
    std::erase(hovered, _element);
}

} // namespace Engine::UI
