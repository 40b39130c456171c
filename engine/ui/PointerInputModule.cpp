/*
 * Keeps a record for each pointer id from frame to frame, because a pointer's delta, press and
 * drag can only be told against what was stored before. The touch and mouse getters refresh a
 * record and store the element under the pointer in it; ProcessMove and ProcessDrag then work from
 * that record, so they must come after the getter in a frame. The raycast list is one shared
 * buffer, filled, searched and emptied within each getter. Records belong to the map, and the
 * pointers handed out are borrowed.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine::UI
{

// A press and release within one frame counts here and in AnyReleasesThisFrame as well.
bool MouseState::AnyPressesThisFrame() const
{
    for (const auto& button : buttons)
        if (button.PressedThisFrame())
            return true;
    return false;
}

bool MouseState::AnyReleasesThisFrame() const
{
    for (const auto& button : buttons)
        if (button.ReleasedThisFrame())
            return true;
    return false;
}

// Takes an element out of the records and the raycast buffer so that neither keeps pointing at it.
// Buffered results are nulled, not erased, and FindFirstRaycast skips the nulled ones.
void PointerInputModule::ForgetElement(const UIElement* _element)
{
    for (auto& [id, data] : m_PointerData)
        data->Forget(_element);
    for (RaycastResult& result : m_RaycastResultCache)
        if (result.element == _element)
            result.element = nullptr;
}

PointerEventData* PointerInputModule::FindPointerData(int _pointerId) const
{
    auto found = m_PointerData.find(_pointerId);
    return found != m_PointerData.end() ? found->second.get() : nullptr;
}

// False means either that the record was already there or that none was made, so a caller passing
// _create as false must test _data for null instead of the return value.
bool PointerInputModule::GetPointerData(int _id, PointerEventData*& _data, bool _create)
{
    auto found = m_PointerData.find(_id);
    if (found != m_PointerData.end())
    {
        _data = found->second.get();
        return false;
    }
    if (!_create)
    {
        _data = nullptr;
        return false;
    }
    auto made = std::make_unique<PointerEventData>(m_eventSystem);
    made->pointerId = _id;
    // Taken before the move below empties made; the record itself stays at the same address once
    // the map owns it.
    _data = made.get();
    m_PointerData[_id] = std::move(made);
    return true;
}

// The record is destroyed here, so _data and other copies of that pointer must not be used
// afterwards.
void PointerInputModule::RemovePointerData(PointerEventData* _data)
{
    if (_data != nullptr)
        m_PointerData.erase(_data->pointerId);
}

// Takes the results in the order given and does no sorting; an empty list, or one with only nulled
// elements, gives a default result.
RaycastResult PointerInputModule::FindFirstRaycast(const std::vector<RaycastResult>& _results) const
{
    for (const RaycastResult& result : _results)
        if (result.element != nullptr)
            return result;
    return {};
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& _touch, bool& _pressed,
                                                               bool& _released)
{
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(_touch.fingerId, data, true);
    data->Reset();
    // A finger with no record yet counts as pressed whatever its phase, so a touch first seen as
    // Moved still starts with a press. One first seen as Ended is both pressed and released.
    _pressed = created || _touch.phase == TouchPhase::Began;
    _released = _touch.phase == TouchPhase::Canceled || _touch.phase == TouchPhase::Ended;
    if (created)
        data->position = _touch.position;
    // Must come before position is overwritten: a finger going from (100, 50) to (104, 47) has
    // delta (4, -3). A press has no earlier point to measure from, so its delta is zero.
    data->delta = _pressed ? glm::vec2(0.0f) : _touch.position - data->position;
    data->position = _touch.position;
    data->button = InputButton::Left;
    // A cancelled touch is over nothing, so no raycast is made for it.
    if (_touch.phase == TouchPhase::Canceled)
        data->pointerCurrentRaycast = {};
    else
    {
        m_eventSystem->RaycastAll(*data, m_RaycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    return data;
}

FramePressState PointerInputModule::StateForMouseButton(int _button)
{
    const bool pressed = Input::GetMouseButtonDown(_button);
    const bool released = Input::GetMouseButtonUp(_button);
    // Tested first, or a click that starts and ends within one frame would lose its release.
    if (pressed && released)
        return FramePressState::PressedAndReleased;
    if (pressed)
        return FramePressState::Pressed;
    if (released)
        return FramePressState::Released;
    return FramePressState::NotChanged;
}

MouseState& PointerInputModule::GetMousePointerEventData()
{
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(MOUSE_LEFT_ID, left, true);
    left->Reset();
    const glm::vec2 position = Input::MousePosition();
    // Without this a new record would report a jump from its default position to the mouse as
    // movement.
    if (created)
        left->position = position;
    left->delta = position - left->position;
    left->position = position;
    left->scrollDelta = Input::MouseScrollDelta();
    left->button = InputButton::Left;
    m_eventSystem->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    // The right and middle buttons share the one mouse position, so they copy the left record's
    // raycast instead of making their own.
    const int ids[2] = {MOUSE_RIGHT_ID, MOUSE_MIDDLE_ID};
    const InputButton buttons[2] = {InputButton::Right, InputButton::Middle};
    PointerEventData* others[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
    {
        GetPointerData(ids[i], others[i], true);
        others[i]->Reset();
        others[i]->position = left->position;
        others[i]->delta = left->delta;
        others[i]->scrollDelta = left->scrollDelta;
        others[i]->pointerCurrentRaycast = left->pointerCurrentRaycast;
        others[i]->pointerEnter = left->pointerEnter;
        others[i]->button = buttons[i];
    }
    // The order must match the InputButton values, since GetButtonState uses them as indices. The
    // returned state is a member that the next call overwrites.
    m_MouseState.buttons[0] = {StateForMouseButton(0), left};
    m_MouseState.buttons[1] = {StateForMouseButton(1), others[0]};
    m_MouseState.buttons[2] = {StateForMouseButton(2), others[1]};
    return m_MouseState;
}

void PointerInputModule::ProcessMove(PointerEventData& _data)
{
    HandlePointerExitAndEnter(_data, _data.pointerCurrentRaycast.element);
}

bool PointerInputModule::ShouldStartDrag(const glm::vec2& _pressPosition, const glm::vec2& _currentPosition,
                                         float _threshold, bool _useDragThreshold)
{
    if (!_useDragThreshold)
        return true;
    // Squared lengths are compared, which spares a square root. With a threshold of 10 an offset
    // of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
    const glm::vec2 offset = _pressPosition - _currentPosition;
    return offset.x * offset.x + offset.y * offset.y >= _threshold * _threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& _data)
{
    // A pointer that rests sends no drag events, even in the middle of a drag.
    if (!_data.IsPointerMoving() || _data.pointerDrag == nullptr)
        return;
    if (!_data.dragging &&
        ShouldStartDrag(_data.pressPosition, _data.position,
                        static_cast<float>(m_eventSystem->pixelDragThreshold), _data.useDragThreshold))
    {
        ExecuteEvents::Execute<IBeginDragHandler>(_data.pointerDrag,
                                                  [&](IBeginDragHandler& _h) { _h.OnBeginDrag(_data); });
        _data.dragging = true;
    }
    if (_data.dragging)
    {
        // A drag takes the pointer away from what it pressed.
        if (_data.pointerPress() != _data.pointerDrag)
        {
            // The pressed element gets its pointer up while the record still names it; clearing
            // the press first would leave nobody to tell. When the pressed element is also the
            // dragged one, this is skipped and the click stays possible.
            ExecuteEvents::Execute<IPointerUpHandler>(_data.pointerPress(),
                                                      [&](IPointerUpHandler& _h) { _h.OnPointerUp(_data); });
            _data.eligibleForClick = false;
            _data.SetPointerPress(nullptr);
            _data.rawPointerPress = nullptr;
        }
        // Tested again because the handlers run above may have changed the record.
        if (_data.pointerDrag != nullptr)
            ExecuteEvents::Execute<IDragHandler>(_data.pointerDrag,
                                                 [&](IDragHandler& _h) { _h.OnDrag(_data); });
    }
}

// Only clears the selection; choosing a new one is left to the caller. Pressing within the control
// that is already selected leaves it alone, so it gets no needless deselect.
void PointerInputModule::DeselectIfSelectionChanged(UIElement* _currentOverElement, BaseEventData& _data)
{
    UIElement* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(_currentOverElement);
    if (selectable != m_eventSystem->currentSelectedGameObject())
        m_eventSystem->SetSelectedGameObject(nullptr, &_data);
}

} // namespace Engine::UI
