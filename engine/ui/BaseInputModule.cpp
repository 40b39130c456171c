/*
 * Turns pointer and navigation input into what handlers need: enter and exit calls along the
 * element hierarchy, a direction from a stick or key vector, and event records. The pointer record
 * carries the hover state between calls: pointerEnter is the innermost element entered, and
 * hovered lists the elements that got an enter and still await an exit. The axis and base records
 * are made on first use and then reused, so a reference from one call is overwritten by the next.
 */
#include "engine/ui/BaseInputModule.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{

void BaseInputModule::ForgetElement(const UIElement*) {}

MoveDirection BaseInputModule::DetermineMoveDirection(float _x, float _y, float _deadZone)
{
    // Squares are compared to avoid a root. With a dead zone of 0.6, (0.5, 0.3) gives 0.34 against
    // 0.36 and counts as no move, while (0.5, 0.4) gives 0.41 and goes Right.
    if (_x * _x + _y * _y < _deadZone * _deadZone)
        return MoveDirection::None;
    // The comparison is strict, so an exact diagonal is resolved vertically: (0.7, 0.7) is Up.
    if (std::abs(_x) > std::abs(_y))
        return _x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return _y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

UIElement* BaseInputModule::FindCommonRoot(UIElement* _first, UIElement* _second)
{
    if (_first == nullptr || _second == nullptr)
        return nullptr;
    // Walks up from the first element and tests every ancestor of the second, so the deepest
    // shared one is found first. An element counts as its own ancestor; separate trees give null.
    for (UIElement* a = _first; a != nullptr; a = a->Parent())
        for (UIElement* b = _second; b != nullptr; b = b->Parent())
            if (a == b)
                return a;
    return nullptr;
}

AxisEventData& BaseInputModule::GetAxisEventData(float _x, float _y, float _moveDeadZone)
{
    if (m_axisEventData == nullptr)
        m_axisEventData = std::make_unique<AxisEventData>(m_eventSystem);
    // The record still holds the previous event's used flag, which would make this one look
    // consumed.
    m_axisEventData->Reset();
    m_axisEventData->moveVector = {_x, _y};
    m_axisEventData->moveDir = DetermineMoveDirection(_x, _y, _moveDeadZone);
    return *m_axisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData()
{
    if (m_baseEventData == nullptr)
        m_baseEventData = std::make_unique<BaseEventData>(m_eventSystem);
    m_baseEventData->Reset();
    return *m_baseEventData;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& _data, UIElement* _newEnterTarget)
{
    if (_newEnterTarget == nullptr || _data.pointerEnter == nullptr)
    {
        // Iterates over a copy, because a handler that makes an element go away can change the
        // hovered list through Forget.
        const std::vector<UIElement*> hovered = _data.hovered;
        for (UIElement* element : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(element, [&](IPointerExitHandler& _h)
                                                        { _h.OnPointerExit(_data); });
        _data.hovered.clear();
        if (_newEnterTarget == nullptr)
        {
            _data.pointerEnter = nullptr;
            return;
        }
    }
    if (_data.pointerEnter == _newEnterTarget)
        return;
    // Ancestors shared by both targets are neither left nor entered again. Moving between two
    // children of one panel notifies the children but not the panel. With no previous target the
    // root is null, and the enter loop climbs to the top of the tree.
    UIElement* commonRoot = FindCommonRoot(_data.pointerEnter, _newEnterTarget);
    for (UIElement* element = _data.pointerEnter; element != nullptr && element != commonRoot;
         element = element->Parent())
    {
        ExecuteEvents::Execute<IPointerExitHandler>(element, [&](IPointerExitHandler& _h)
                                                    { _h.OnPointerExit(_data); });
        std::erase(_data.hovered, element);
    }
    // Switched between the two loops, so exit handlers still see the old target and enter handlers
    // already see the new one.
    _data.pointerEnter = _newEnterTarget;
    for (UIElement* element = _newEnterTarget; element != nullptr && element != commonRoot;
         element = element->Parent())
    {
        ExecuteEvents::Execute<IPointerEnterHandler>(element, [&](IPointerEnterHandler& _h)
                                                     { _h.OnPointerEnter(_data); });
        _data.hovered.push_back(element);
    }
}

} // namespace Engine::UI
