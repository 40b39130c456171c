/*
 * Turns each frame's keyboard, touch and mouse input into UI events, and recognises swipes and
 * long presses on top of them. Process sends navigation first, then handles touches, or the mouse
 * if there are none, and last the keyboard gestures. A press goes through Press and its end
 * through Release and then FinishRelease; in between, the swipe and long press state is kept per
 * pointer id. Swipe receivers and long press indicators sit in static lists, shared by all
 * instances of the module.
 */
#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"

#include "brindell/UI/Runtime/EventSystems/AbstractSwipeHandler.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Brindell::UI::EventSystems
{
using Engine::Input;
using Engine::UI::ExecuteEvents;
using Engine::UI::PointerEventData;
using Engine::UI::UIElement;
namespace UI = Engine::UI;

namespace
{
// The engine's approximate comparison with zero; in practice exact zero.
bool Approximately0(float _value)
{
    // The first bound is always below the value itself, so only the second can pass: values under
    // about 9.4e-38.
    return std::abs(_value) < std::max(0.000001f * std::abs(_value), FLT_MIN * 8.0f);
}

float Now()
{
    return static_cast<float>(Engine::Time::unscaledTime);
}

float Length(const glm::vec2& _vector)
{
    return std::sqrt(_vector.x * _vector.x + _vector.y * _vector.y);
}
} // namespace

std::vector<ISwipeHandler*>& AdvancedStandaloneInputModule::swipeHandlers()
{
    // Created on the first call, so a component may register before any input module exists.
    static std::vector<ISwipeHandler*> handlers;
    return handlers;
}

std::vector<AbstractLongPressProgressIndicator*>& AdvancedStandaloneInputModule::longPressIndicators()
{
    static std::vector<AbstractLongPressProgressIndicator*> indicators;
    return indicators;
}

std::vector<IPointerLongPressStartHandler*>& AdvancedStandaloneInputModule::longPressStartHandlers()
{
    // One buffer kept between calls, so that checking a press need not allocate each time.
    static std::vector<IPointerLongPressStartHandler*> scratch;
    return scratch;
}

AdvancedStandaloneInputModule::AdvancedStandaloneInputModule() = default;
AdvancedStandaloneInputModule::~AdvancedStandaloneInputModule() = default;

void AdvancedStandaloneInputModule::RegisterSwipeHandler(ISwipeHandler* _handler)
{
    auto& handlers = swipeHandlers();
    // A handler listed twice would be told of each swipe twice, so a repeated registration is
    // ignored.
    if (_handler != nullptr && std::find(handlers.begin(), handlers.end(), _handler) == handlers.end())
        handlers.push_back(_handler);
}

void AdvancedStandaloneInputModule::UnregisterSwipeHandler(ISwipeHandler* _handler)
{
    std::erase(swipeHandlers(), _handler);
}

void AdvancedStandaloneInputModule::RegisterLongPressIndicator(AbstractLongPressProgressIndicator* _indicator)
{
    auto& indicators = longPressIndicators();
    if (_indicator != nullptr &&
        std::find(indicators.begin(), indicators.end(), _indicator) == indicators.end())
        indicators.push_back(_indicator);
}

void AdvancedStandaloneInputModule::UnregisterLongPressIndicator(
    AbstractLongPressProgressIndicator* _indicator)
{
    std::erase(longPressIndicators(), _indicator);
}

// True as soon as one enabled component on the holder accepts the press. The candidates are
// gathered before any is asked, so the component list is not being walked while their code runs.
bool AdvancedStandaloneInputModule::IsValidLongPressStart(UIElement* _handlerHolder,
                                                          PointerEventData& _eventData)
{
    auto& scratch = longPressStartHandlers();
    scratch.clear();
    if (_handlerHolder == nullptr)
        return false;
    for (const auto& component : _handlerHolder->Components())
        if (auto* handler = dynamic_cast<IPointerLongPressStartHandler*>(component.get()))
            scratch.push_back(handler);
    for (IPointerLongPressStartHandler* handler : scratch)
    {
        auto* behaviour = dynamic_cast<UI::UIComponent*>(handler);
        // A handler that is not a UI component has no enabled state to read and never counts.
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled() &&
            handler->ValidateLongPressStart(_eventData))
            return true;
    }
    return false;
}

SwipeDirection AdvancedStandaloneInputModule::GetHorizontalSwipeDirection(const glm::vec2& _offset)
{
    // Zero would give Left, but DispatchSwipe does not let it get here: it skips horizontal
    // receivers when dx is zero, and for the others takes this axis only when |dx| is larger than
    // |dy|.
    return _offset.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
}

SwipeDirection AdvancedStandaloneInputModule::GetVerticalSwipeDirection(const glm::vec2& _offset)
{
    return _offset.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

// Only desktop systems stop input when the window loses focus; on other systems the module goes
// on.
bool AdvancedStandaloneInputModule::ShouldIgnoreEventsOnNoFocus()
{
    const Engine::OperatingSystemFamily family = Engine::Device::OperatingSystem();
    return family == Engine::OperatingSystemFamily::MacOSX ||
           family == Engine::OperatingSystemFamily::Windows || family == Engine::OperatingSystemFamily::Linux;
}

bool AdvancedStandaloneInputModule::HasNoFocus() const
{
    return !m_eventSystem->isFocused() && ShouldIgnoreEventsOnNoFocus();
}

void AdvancedStandaloneInputModule::ForgetElement(const UIElement* _element)
{
    PointerInputModule::ForgetElement(_element);
    if (m_retiredInputPointerEvent != nullptr)
        m_retiredInputPointerEvent->Forget(_element);
    if (m_keyboardPointerEvent != nullptr)
        m_keyboardPointerEvent->Forget(_element);
    // These are plain pointers that would otherwise outlive the element.
    if (m_CurrentFocusedGameObject == _element)
        m_CurrentFocusedGameObject = nullptr;
    // The press stays in the map with a null start. Once its delay has passed, any element then
    // found under the pointer differs from null, and ProcessLongPress cancels the press.
    for (auto& [id, press] : runninglongPresses)
        if (press.startObject == _element)
            press.startObject = nullptr;
}

void AdvancedStandaloneInputModule::UpdateModule()
{
    if (HasNoFocus())
    {
        // Process does nothing without focus and would miss the release, so a running drag is
        // ended here. Dropping the record afterwards keeps the next unfocused update from ending
        // it again.
        if (m_InputPointerEvent != nullptr && m_InputPointerEvent->pointerDrag != nullptr &&
            m_InputPointerEvent->dragging)
            ExecuteEvents::Execute<UI::IEndDragHandler>(m_InputPointerEvent->pointerDrag,
                                                        [&](UI::IEndDragHandler& _h)
                                                        { _h.OnEndDrag(*m_InputPointerEvent); });
        m_InputPointerEvent = nullptr;
        return;
    }
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Input::MousePosition();
}

bool AdvancedStandaloneInputModule::IsModuleSupported()
{
    return Engine::Device::MousePresent() || Engine::Device::TouchSupported();
}

bool AdvancedStandaloneInputModule::ShouldActivateModule()
{
    if (!PointerInputModule::ShouldActivateModule())
        return false;
    const glm::vec2 moved = m_MousePosition - m_LastMousePosition;
    // With long presses on, or with swipes on and a receiver listed, the module asks to be
    // activated even when there is no input in this frame.
    return Input::GetButtonDown(m_SubmitButton) || Input::GetButtonDown(m_CancelButton) ||
           !Approximately0(Input::GetAxisRaw(m_HorizontalAxis)) ||
           !Approximately0(Input::GetAxisRaw(m_VerticalAxis)) ||
           moved.x * moved.x + moved.y * moved.y > 0.0f || Input::GetMouseButtonDown(0) ||
           Input::TouchCount() > 0 || (handleSwipe && !swipeHandlers().empty()) || handleLongPress;
}

void AdvancedStandaloneInputModule::ActivateModule()
{
    if (HasNoFocus())
        return;
    PointerInputModule::ActivateModule();
    m_MousePosition = Input::MousePosition();
    // Both positions start equal, so that activation does not itself look like a mouse movement.
    m_LastMousePosition = m_MousePosition;
    UIElement* toSelect = m_eventSystem->currentSelectedGameObject();
    if (toSelect == nullptr)
        toSelect = m_eventSystem->firstSelectedGameObject;
    m_eventSystem->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void AdvancedStandaloneInputModule::DeactivateModule()
{
    PointerInputModule::DeactivateModule();
    UI::BaseEventData& data = GetBaseEventData();
    // The exits are sent while the records still exist; clearing the map first would leave
    // elements believing a pointer is over them.
    for (auto& [id, pointer] : m_PointerData)
        HandlePointerExitAndEnter(*pointer, nullptr);
    m_PointerData.clear();
    // It may point at one of the records just cleared.
    m_InputPointerEvent = nullptr;
    m_eventSystem->SetSelectedGameObject(nullptr, &data);
}

void AdvancedStandaloneInputModule::Process()
{
    if (HasNoFocus())
        return;
    // Each step runs only if the one before left the event unused: an update handler that uses it
    // holds back the move, and a used move holds back submit and cancel.
    bool usedEvent = SendUpdateEventToSelectedObject();
    if (m_eventSystem->sendNavigationEvents)
    {
        if (!usedEvent)
            usedEvent |= SendMoveEventToSelectedObject();
        if (!usedEvent)
            SendSubmitEventToSelectedObject();
    }
    // Any touch keeps the mouse out for the frame, so a system that mirrors touches as mouse input
    // does not press twice.
    if (!ProcessTouchEvents() && Engine::Device::MousePresent())
        ProcessMouseEvent();
    if (handleKeyboardGestures)
        ProcessKeyboardGestures();
}

bool AdvancedStandaloneInputModule::SendUpdateEventToSelectedObject()
{
    UIElement* selected = m_eventSystem->currentSelectedGameObject();
    if (selected == nullptr)
        return false;
    UI::BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<UI::IUpdateSelectedHandler>(selected, [&](UI::IUpdateSelectedHandler& _h)
                                                       { _h.OnUpdateSelected(data); });
    return data.Used();
}

glm::vec2 AdvancedStandaloneInputModule::GetRawMoveVector() const
{
    glm::vec2 move{Input::GetAxisRaw(m_HorizontalAxis), Input::GetAxisRaw(m_VerticalAxis)};
    // In the frame a key goes down its axis counts as fully pushed, however far it has got: 0.2
    // becomes 1, -0.2 becomes -1, and 0 stays 0.
    if (Input::GetButtonDown(m_HorizontalAxis))
    {
        if (move.x < 0.0f)
            move.x = -1.0f;
        if (move.x > 0.0f)
            move.x = 1.0f;
    }
    if (Input::GetButtonDown(m_VerticalAxis))
    {
        if (move.y < 0.0f)
            move.y = -1.0f;
        if (move.y > 0.0f)
            move.y = 1.0f;
    }
    return move;
}

bool AdvancedStandaloneInputModule::SendMoveEventToSelectedObject()
{
    const float time = Now();
    const glm::vec2 movement = GetRawMoveVector();
    if (Approximately0(movement.x) && Approximately0(movement.y))
    {
        // Letting go restarts the count, so the next held direction waits for the long delay
        // again.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // Positive when the two directions are less than 90 degrees apart: (1, 0) followed by (1, 1)
    // gives 1 and is similar, while (1, 0) followed by (0, 1) gives 0 and is a new direction.
    const bool similarDir = glm::dot(movement, m_LastMoveVector) > 0.0f;
    bool allow = Input::GetButtonDown(m_HorizontalAxis) || Input::GetButtonDown(m_VerticalAxis);
    if (!allow)
    {
        // A fresh key press moves at once. A held direction waits m_RepeatDelay before its first
        // repeat and then 1 / m_InputActionsPerSecond between moves, so a rate of 10 gives one
        // move every 0.1 s.
        if (similarDir && m_ConsecutiveMoveCount == 1)
            allow = time > m_PrevActionTime + m_RepeatDelay;
        else
            allow = time > m_PrevActionTime + 1.0f / m_InputActionsPerSecond;
    }
    if (!allow)
        return false;
    UI::AxisEventData& axisEventData = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (axisEventData.moveDir != UI::MoveDirection::None)
    {
        ExecuteEvents::Execute<UI::IMoveHandler>(m_eventSystem->currentSelectedGameObject(),
                                                 [&](UI::IMoveHandler& _h) { _h.OnMove(axisEventData); });
        if (!similarDir)
            m_ConsecutiveMoveCount = 0;
        ++m_ConsecutiveMoveCount;
        // Time and direction are stored only when a move was sent, so a push too weak to give a
        // direction does not put off the next move.
        m_PrevActionTime = time;
        m_LastMoveVector = movement;
    }
    else
        m_ConsecutiveMoveCount = 0;
    return axisEventData.Used();
}

bool AdvancedStandaloneInputModule::SendSubmitEventToSelectedObject()
{
    UIElement* selected = m_eventSystem->currentSelectedGameObject();
    if (selected == nullptr)
        return false;
    UI::BaseEventData& data = GetBaseEventData();
    if (Input::GetButtonDown(m_SubmitButton))
        ExecuteEvents::Execute<UI::ISubmitHandler>(selected,
                                                   [&](UI::ISubmitHandler& _h) { _h.OnSubmit(data); });
    // OnSubmit may have changed the selection, so the cancel goes to what is selected now and not
    // to the element read above.
    if (Input::GetButtonDown(m_CancelButton))
        ExecuteEvents::Execute<UI::ICancelHandler>(m_eventSystem->currentSelectedGameObject(),
                                                   [&](UI::ICancelHandler& _h) { _h.OnCancel(data); });
    return data.Used();
}

// Takes a lifted touch's record out of the map. If m_InputPointerEvent still points at it, as it
// normally does after FinishRelease, ownership moves to m_retiredInputPointerEvent instead, which
// keeps that pointer valid until another record is retired.
void AdvancedStandaloneInputModule::RetireIfInput(PointerEventData* _data)
{
    auto found = m_PointerData.find(_data->pointerId);
    if (found == m_PointerData.end())
        return;
    if (m_InputPointerEvent == _data)
        m_retiredInputPointerEvent = std::move(found->second);
    m_PointerData.erase(found);
}

bool AdvancedStandaloneInputModule::ProcessTouchEvents()
{
    const std::vector<Engine::Touch> touches = Input::Touches();
    for (const Engine::Touch& touch : touches)
    {
        // Skipped as a press, yet still counted in the return value, so an indirect touch also
        // keeps the mouse out.
        if (touch.indirect)
            continue;
        bool pressed = false;
        bool released = false;
        PointerEventData* pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(*pointer, pressed, released);
        // A lifted touch has no further position to follow, and its record leaves the map here, so
        // nothing may use the pointer afterwards.
        if (!released)
        {
            ProcessMove(*pointer);
            ProcessDrag(*pointer);
        }
        else
            RetireIfInput(pointer);
    }
    return !touches.empty();
}

void AdvancedStandaloneInputModule::ProcessMouseEvent()
{
    UI::MouseState& mouse = GetMousePointerEventData();
    UI::MouseButtonEventData& left = mouse.GetButtonState(UI::InputButton::Left);
    m_CurrentFocusedGameObject = left.buttonData->pointerCurrentRaycast.element;
    ProcessMousePress(left);
    // Only the left button's record goes through ProcessMove, so a cursor movement is reported
    // once and not once per button.
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);
    UI::MouseButtonEventData& right = mouse.GetButtonState(UI::InputButton::Right);
    ProcessMousePress(right);
    ProcessDrag(*right.buttonData);
    UI::MouseButtonEventData& middle = mouse.GetButtonState(UI::InputButton::Middle);
    ProcessMousePress(middle);
    ProcessDrag(*middle.buttonData);
    const glm::vec2 scroll = left.buttonData->scrollDelta;
    // The squared length is zero only when neither axis scrolled, which spares the handlers an
    // event in every other frame.
    if (!Approximately0(scroll.x * scroll.x + scroll.y * scroll.y))
    {
        UIElement* scrollHandler = ExecuteEvents::GetEventHandler<UI::IScrollHandler>(
            left.buttonData->pointerCurrentRaycast.element);
        ExecuteEvents::ExecuteHierarchy<UI::IScrollHandler>(scrollHandler, [&](UI::IScrollHandler& _h)
                                                            { _h.OnScroll(*left.buttonData); });
    }
}

// Updates the pointer's speed and, on release, sends the swipe if it was long and fast enough.
// Returns whether this pointer has swiped, which Release uses to hold back the click and the drop.
bool AdvancedStandaloneInputModule::TryHandleSwipeGesture(PointerEventData& _pointerEvent, bool _released)
{
    auto found = swipeDataByPointerId.find(_pointerEvent.pointerId);
    SwipeData data;
    if (found != swipeDataByPointerId.end())
        data = found->second;
    else
    {
        // The first test of a press has no earlier sample, so distance and speed are measured from
        // where and when the press began.
        data.startPosition = _pointerEvent.pressPosition;
        data.previousPosition = _pointerEvent.pressPosition;
        data.previousTime = _pointerEvent.clickTime;
        data.previousSpeed = 0.0f;
        data.triggered = false;
    }
    if (data.triggered)
        return true;

    const glm::vec2 offset = _pointerEvent.position - data.startPosition;
    // Metrics are read on every test so that a rotation or a resize counts at once.
    const Engine::ScreenInfo screen = Engine::Device::Screen();
    const float dpi = screen.dpi;
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float distanceInches = Length(offset) / dpi;
    // Both lengths are divided by the same dpi, so the limit is in effect a share of the screen's
    // diagonal: at 1920 x 1080 the diagonal is about 2203 pixels, and a ratio of 0.1 asks for
    // about 220.
    const float diagonalInches = std::sqrt(width * width + height * height) / dpi;
    const float now = Now();
    const float instantSpeed =
        Length(_pointerEvent.position - data.previousPosition) / (now - data.previousTime);
    // Each sample counts for a quarter, which evens out single jumps. At a steady 1000 pixels per
    // second the smoothed speed rises from 0 to 250, 437.5 and then 578.1, so a swipe tested only
    // a few times is judged slower than it was.
    const float smoothedSpeed = 0.75f * data.previousSpeed + 0.25f * instantSpeed;
    data.previousTime = now;
    data.previousPosition = _pointerEvent.position;
    data.previousSpeed = smoothedSpeed;

    // Tests made while the pointer is held only keep the speed up to date; the swipe itself waits
    // for the release.
    if (distanceInches >= minSwipeScreenDiagonalRatio * diagonalInches && smoothedSpeed > minSwipeSpeed &&
        _released)
    {
        DispatchSwipe(_pointerEvent, offset.x, offset.y, false);
        data.triggered = true;
    }
    swipeDataByPointerId[_pointerEvent.pointerId] = data;
    return data.triggered;
}

// Offers one swipe to each active receiver and picks the direction by that receiver's strategy. An
// offset of (50, -20) is Right for a horizontal receiver or one that takes all directions, and
// Down for a vertical one.
void AdvancedStandaloneInputModule::DispatchSwipe(PointerEventData& _pointerEvent, float _dx, float _dy,
                                                  bool _fromKeyboard)
{
    const glm::vec2 offset{_dx, _dy};
    // A handler may unregister another while it runs: walk a copy, skipping those gone meanwhile.
    const std::vector<ISwipeHandler*> handlers = swipeHandlers();
    for (ISwipeHandler* handler : handlers)
    {
        if (std::find(swipeHandlers().begin(), swipeHandlers().end(), handler) == swipeHandlers().end())
            continue;
        auto* swipeHandler = dynamic_cast<AbstractSwipeHandler*>(handler);
        if (swipeHandler == nullptr || !swipeHandler->IsActiveAndEnabled())
            continue;
        SwipeDirection direction = SwipeDirection::Up;
        switch (swipeHandler->DetectionStrategy())
        {
        case SwipeDetection::Vertical:
            // This continue belongs to the loop and not to the switch: a receiver whose axis did
            // not move is passed over.
            if (Approximately0(_dy))
                continue;
            direction = GetVerticalSwipeDirection(offset);
            break;
        case SwipeDetection::Horizontal:
            if (Approximately0(_dx))
                continue;
            direction = GetHorizontalSwipeDirection(offset);
            break;
        case SwipeDetection::All:
            // Equal lengths count as vertical, so (30, 30) gives Up.
            direction = std::abs(_dx) > std::abs(_dy) ? GetHorizontalSwipeDirection(offset)
                                                      : GetVerticalSwipeDirection(offset);
            break;
        }
        PointerEventData* record = &_pointerEvent;
        if (_fromKeyboard)
        {
            // A key has no place on the screen: it swipes as if pressed on each receiver.
            record->SetPointerPress(&swipeHandler->Element());
            record->rawPointerPress = &swipeHandler->Element();
        }
        SwipeEventData eventData(m_eventSystem, record, direction);
        swipeHandler->OnSwipe(eventData);
    }
}

void AdvancedStandaloneInputModule::SendLongPressCancel(UIElement* _from, PointerEventData& _pointerEvent)
{
    ExecuteEvents::Execute<IPointerLongPressCancelHandler>(
        ExecuteEvents::GetEventHandler<IPointerLongPressCancelHandler>(_from),
        [&](IPointerLongPressCancelHandler& _h) { _h.OnPointerLongPressCancel(_pointerEvent); });
}

void AdvancedStandaloneInputModule::HideIndicators(PointerEventData& _pointerEvent, bool _completed)
{
    // Copied because an indicator that gets disabled while hiding unregisters itself, which would
    // change the list during the walk.
    const std::vector<AbstractLongPressProgressIndicator*> indicators = longPressIndicators();
    for (AbstractLongPressProgressIndicator* indicator : indicators)
        indicator->HideLongPressProgress(_pointerEvent, _completed);
}

// Starts a press: resets the record, sends the pointer down, counts clicks, looks up the drag
// target and, where a start handler accepts it, begins a long press. Later steps measure from the
// position and time stored here.
void AdvancedStandaloneInputModule::Press(PointerEventData& _pointerEvent, UIElement* _currentOverGo,
                                          bool _enterFirst)
{
    _pointerEvent.eligibleForClick = true;
    _pointerEvent.delta = {0.0f, 0.0f};
    _pointerEvent.dragging = false;
    _pointerEvent.useDragThreshold = true;
    _pointerEvent.pressPosition = _pointerEvent.position;
    _pointerEvent.pointerPressRaycast = _pointerEvent.pointerCurrentRaycast;
    DeselectIfSelectionChanged(_currentOverGo, _pointerEvent);
    // A touch arrives without having hovered, so its enter must come before its down. For the
    // mouse, ProcessMove takes care of hovering.
    if (_enterFirst && _pointerEvent.pointerEnter != _currentOverGo)
    {
        HandlePointerExitAndEnter(_pointerEvent, _currentOverGo);
        _pointerEvent.pointerEnter = _currentOverGo;
    }
    UIElement* newPressed = ExecuteEvents::ExecuteHierarchy<UI::IPointerDownHandler>(
        _currentOverGo, [&](UI::IPointerDownHandler& _h) { _h.OnPointerDown(_pointerEvent); });
    // An element that handles clicks but not presses is still recorded as pressed, otherwise
    // Release would find no match and send no click.
    if (newPressed == nullptr)
        newPressed = ExecuteEvents::GetEventHandler<UI::IPointerClickHandler>(_currentOverGo);
    const float time = Now();
    if (newPressed == _pointerEvent.lastPress)
    {
        const float diffTime = time - _pointerEvent.clickTime;
        // Measured from the previous press and not from the first: presses on one element at 0,
        // 0.2 and 0.45 s count 1, 2 and 3, and another at 0.8 s, 0.35 s later, starts again at 1.
        if (diffTime < 0.3f)
            ++_pointerEvent.clickCount;
        else
            _pointerEvent.clickCount = 1;
    }
    else
        _pointerEvent.clickCount = 1;
    _pointerEvent.SetPointerPress(newPressed);
    _pointerEvent.rawPointerPress = _currentOverGo;
    // Despite its name this is the time of the press; the swipe speed and the long press delay
    // both count from it.
    _pointerEvent.clickTime = time;
    _pointerEvent.pointerDrag = ExecuteEvents::GetEventHandler<UI::IDragHandler>(_currentOverGo);
    if (_pointerEvent.pointerDrag != nullptr)
        ExecuteEvents::Execute<UI::IInitializePotentialDragHandler>(
            _pointerEvent.pointerDrag,
            [&](UI::IInitializePotentialDragHandler& _h) { _h.OnInitializePotentialDrag(_pointerEvent); });
    m_InputPointerEvent = &_pointerEvent;
    if (handleLongPress)
    {
        UIElement* holder = ExecuteEvents::GetEventHandler<IPointerLongPressStartHandler>(_currentOverGo);
        // The element directly under the pointer is stored, not the holder, so sliding to another
        // element of the same holder later ends the long press.
        if (holder != nullptr && IsValidLongPressStart(holder, _pointerEvent))
            runninglongPresses[_pointerEvent.pointerId] =
                LongPressData{_currentOverGo, LongPressPhase::Pressed};
    }
}

// Ends a press in a fixed order: pointer up, then click or drop, then end of drag. A swipe holds
// back the click and the drop but not the other two.
void AdvancedStandaloneInputModule::Release(PointerEventData& _pointerEvent, UIElement* _currentOverGo,
                                            bool _swiped)
{
    ExecuteEvents::Execute<UI::IPointerUpHandler>(_pointerEvent.pointerPress(), [&](UI::IPointerUpHandler& _h)
                                                  { _h.OnPointerUp(_pointerEvent); });
    if (!_swiped)
    {
        auto longPress = runninglongPresses.find(_pointerEvent.pointerId);
        // A long press that ran to its end takes the place of the click; one let go earlier does
        // not.
        if (longPress != runninglongPresses.end())
            _pointerEvent.eligibleForClick = longPress->second.phase != LongPressPhase::Triggered;
        UIElement* clickHandler = ExecuteEvents::GetEventHandler<UI::IPointerClickHandler>(_currentOverGo);
        // The click needs the release to be over the same handler that was pressed; a pointer that
        // slid to another one clicks neither.
        if (_pointerEvent.pointerPress() == clickHandler && _pointerEvent.eligibleForClick)
            ExecuteEvents::Execute<UI::IPointerClickHandler>(_pointerEvent.pointerPress(),
                                                             [&](UI::IPointerClickHandler& _h)
                                                             { _h.OnPointerClick(_pointerEvent); });
        else if (_pointerEvent.pointerDrag != nullptr && _pointerEvent.dragging)
            ExecuteEvents::ExecuteHierarchy<UI::IDropHandler>(_currentOverGo, [&](UI::IDropHandler& _h)
                                                              { _h.OnDrop(_pointerEvent); });
    }
    // Cleared only now, because the up, click and drop handlers are given this record and may read
    // who was pressed.
    _pointerEvent.eligibleForClick = false;
    _pointerEvent.SetPointerPress(nullptr);
    _pointerEvent.rawPointerPress = nullptr;
    if (_pointerEvent.pointerDrag != nullptr && _pointerEvent.dragging)
        ExecuteEvents::Execute<UI::IEndDragHandler>(_pointerEvent.pointerDrag, [&](UI::IEndDragHandler& _h)
                                                    { _h.OnEndDrag(_pointerEvent); });
    _pointerEvent.dragging = false;
    _pointerEvent.pointerDrag = nullptr;
}

// Drops the gesture state of a released pointer. It runs after Release, which still needs the long
// press phase to decide about the click.
void AdvancedStandaloneInputModule::FinishRelease(PointerEventData& _pointerEvent, UIElement* _currentOverGo)
{
    m_InputPointerEvent = &_pointerEvent;
    // Pointer ids come back, as the mouse's do, and a swipe entry left behind would make the next
    // press start from the old position or count as already swiped.
    if (handleSwipe)
        swipeDataByPointerId.erase(_pointerEvent.pointerId);
    if (!handleLongPress)
        return;
    auto longPress = runninglongPresses.find(_pointerEvent.pointerId);
    if (longPress == runninglongPresses.end())
        return;
    // Only this phase has had a start without an end: Pressed has announced nothing yet, and
    // Triggered has already sent its end.
    if (longPress->second.phase == LongPressPhase::DelayPassed)
        SendLongPressCancel(_currentOverGo, _pointerEvent);
    // Erased by id and not through the iterator, since a cancel handler may have changed the map
    // in the meantime.
    runninglongPresses.erase(_pointerEvent.pointerId);
    HideIndicators(_pointerEvent, false);
}

void AdvancedStandaloneInputModule::ProcessTouchPress(PointerEventData& _pointerEvent, bool _pressed,
                                                      bool _released)
{
    UIElement* currentOverGo = _pointerEvent.pointerCurrentRaycast.element;
    bool swiped = false;
    // A frame that only begins the press is not tested, because Press has yet to store the
    // position and time the test starts from.
    if ((!_pressed || _released) && handleSwipe)
        swiped = TryHandleSwipeGesture(_pointerEvent, _released);

    if (_pressed)
        Press(_pointerEvent, currentOverGo, true);

    if (_released)
    {
        Release(_pointerEvent, currentOverGo, swiped);
        // A lifted finger is over nothing any more, so everything it had entered is left, unlike
        // the mouse, which stays where it is.
        ExecuteEvents::ExecuteHierarchy<UI::IPointerExitHandler>(_pointerEvent.pointerEnter,
                                                                 [&](UI::IPointerExitHandler& _h)
                                                                 { _h.OnPointerExit(_pointerEvent); });
        _pointerEvent.pointerEnter = nullptr;
        FinishRelease(_pointerEvent, currentOverGo);
        return;
    }

    // The check must come first: ProcessLongPress looks its entry up with [], which would create
    // one for a pointer that has no long press.
    if (!_pressed && handleLongPress && runninglongPresses.contains(_pointerEvent.pointerId))
        ProcessLongPress(_pointerEvent);
}

void AdvancedStandaloneInputModule::ProcessMousePress(UI::MouseButtonEventData& _data)
{
    PointerEventData& pointerEvent = *_data.buttonData;
    UIElement* currentOverGo = pointerEvent.pointerCurrentRaycast.element;
    const int button = static_cast<int>(pointerEvent.button);
    // A click quicker than a frame is pressed and released in the same frame: the press comes first, so
    // that the swipe test measures from it and not from the previous press somewhere else.
    if (_data.PressedThisFrame())
        Press(pointerEvent, currentOverGo, false);

    bool swiped = false;
    // A held button is tested in every frame to keep its speed current. A button that is neither
    // held nor just released is left out, as it has no press to measure from.
    if (handleSwipe && (_data.ReleasedThisFrame() || (_data.buttonState == UI::FramePressState::NotChanged &&
                                                      Input::GetMouseButton(button))))
        swiped = TryHandleSwipeGesture(pointerEvent, _data.ReleasedThisFrame());

    if (_data.ReleasedThisFrame())
    {
        Release(pointerEvent, currentOverGo, swiped);
        // The mouse stays where it is: enter what is under it now rather than leave everything.
        if (currentOverGo != pointerEvent.pointerEnter)
        {
            HandlePointerExitAndEnter(pointerEvent, nullptr);
            HandlePointerExitAndEnter(pointerEvent, currentOverGo);
        }
        FinishRelease(pointerEvent, currentOverGo);
    }

    if (_data.buttonState == UI::FramePressState::NotChanged && handleLongPress &&
        runninglongPresses.contains(pointerEvent.pointerId))
        ProcessLongPress(pointerEvent);
}

// Moves a held press from Pressed to DelayPassed to Triggered. With a delay of 0.5 s and a
// duration of 1 s, the start is sent just after 0.5 s, the progress at 1 s is 0.5, and the end is
// sent at 1.5 s.
void AdvancedStandaloneInputModule::ProcessLongPress(PointerEventData& _pointerEvent)
{
    LongPressData& data = runninglongPresses[_pointerEvent.pointerId];
    UIElement* current = _pointerEvent.pointerCurrentRaycast.element;
    const float pressTime = _pointerEvent.clickTime;
    const float now = Now();

    // Dragging ends the long press for good. Only a press whose start was announced sends a
    // cancel.
    if (_pointerEvent.dragging)
    {
        if (data.phase == LongPressPhase::DelayPassed)
        {
            SendLongPressCancel(data.startObject, _pointerEvent);
            HideIndicators(_pointerEvent, false);
        }
        runninglongPresses.erase(_pointerEvent.pointerId);
        return;
    }

    if (data.phase == LongPressPhase::Pressed)
    {
        if (!(now - pressTime > longPressDelay))
            return;
        // Asked again, because the element under the pointer or the handler's answer may have
        // changed since the press. If refused, the press stays in its phase and is tried again in
        // the next frame.
        UIElement* holder = ExecuteEvents::GetEventHandler<IPointerLongPressStartHandler>(current);
        if (holder == nullptr || !IsValidLongPressStart(holder, _pointerEvent))
            return;
        ExecuteEvents::Execute<IPointerLongPressStartHandler>(holder, [&](IPointerLongPressStartHandler& _h)
                                                              { _h.OnPointerLongPressStart(_pointerEvent); });
        // A start handler may have ended the press (a release cannot happen here, but a destroy can).
        auto still = runninglongPresses.find(_pointerEvent.pointerId);
        if (still == runninglongPresses.end())
            return;
        still->second.phase = LongPressPhase::DelayPassed;
    }

    // Looked up again instead of using data, whose entry the start handler may have removed and
    // replaced.
    LongPressData& running = runninglongPresses[_pointerEvent.pointerId];
    // A triggered press stays in the map until the release, which keeps the end from being sent
    // twice and lets Release see that no click is due.
    if (running.phase != LongPressPhase::DelayPassed)
        return;
    if (current != running.startObject)
    {
        // Copied before the erase, which destroys the entry that running refers to.
        UIElement* startObject = running.startObject;
        runninglongPresses.erase(_pointerEvent.pointerId);
        SendLongPressCancel(startObject, _pointerEvent);
        HideIndicators(_pointerEvent, false);
        return;
    }
    // Counts from the end of the delay, so a ring starts near 0 when the start is announced and
    // not partly filled.
    const float progress = (now - pressTime - longPressDelay) / longPressDuration;
    if (progress < 1.0f)
    {
        PointerLongPressProgressEventData eventData(m_eventSystem, &_pointerEvent, progress);
        ExecuteEvents::Execute<IPointerLongPressProgressHandler>(
            ExecuteEvents::GetEventHandler<IPointerLongPressProgressHandler>(current),
            [&](IPointerLongPressProgressHandler& _h) { _h.OnPointerLongPressProgress(eventData); });
        const std::vector<AbstractLongPressProgressIndicator*> indicators = longPressIndicators();
        for (AbstractLongPressProgressIndicator* indicator : indicators)
            indicator->ShowLongPressProgress(eventData);
    }
    else
    {
        // Set before the handlers run, since one of them may remove the entry and leave running
        // invalid.
        running.phase = LongPressPhase::Triggered;
        ExecuteEvents::Execute<IPointerLongPressEndHandler>(
            ExecuteEvents::GetEventHandler<IPointerLongPressEndHandler>(current),
            [&](IPointerLongPressEndHandler& _h) { _h.OnPointerLongPressEnd(_pointerEvent); });
        HideIndicators(_pointerEvent, true);
    }
}

// Lets the arrow keys stand in for swipes and the space key for a double tap, using one pointer
// record that is created on first use and reset in each frame.
void AdvancedStandaloneInputModule::ProcessKeyboardGestures()
{
    if (m_keyboardPointerEvent == nullptr)
    {
        m_keyboardPointerEvent = std::make_unique<PointerEventData>(m_eventSystem);
        m_keyboardPointerEvent->pointerId = KEYBOARD_POINTER_ID;
    }
    PointerEventData& record = *m_keyboardPointerEvent;
    const Engine::ScreenInfo screen = Engine::Device::Screen();
    record.Reset();
    // Keys have no position, so the pointer is put at the centre of the screen, with the press at
    // the same point.
    record.position = glm::vec2(screen.width, screen.height) * 0.5f;
    record.pressPosition = record.position;
    record.clickTime = Now();
    struct KeySwipe
    {
        Engine::Key key;
        float dx;
        float dy;
    };
    // Only the axis and the sign matter, since DispatchSwipe does not test length or speed: Up, as
    // (0, 1), reaches vertical receivers and those for all directions, and passes over horizontal
    // ones.
    static const KeySwipe KEY_SWIPES[] = {
        {Engine::Key::Up, 0.0f, 1.0f},
        {Engine::Key::Down, 0.0f, -1.0f},
        {Engine::Key::Right, 1.0f, 0.0f},
        {Engine::Key::Left, -1.0f, 0.0f},
    };
    if (handleSwipe)
        for (const KeySwipe& swipe : KEY_SWIPES)
            if (Input::GetKeyDown(swipe.key))
                DispatchSwipe(record, swipe.dx, swipe.dy, true);
    // Does not depend on handleSwipe, so the double tap still works with swipes turned off.
    if (Input::GetKeyDown(Engine::Key::Space))
    {
        const std::vector<ISwipeHandler*> handlers = swipeHandlers();
        for (ISwipeHandler* handler : handlers)
        {
            auto* swipeHandler = dynamic_cast<AbstractSwipeHandler*>(handler);
            // The copy may hold receivers that an earlier one has just disabled or unregistered.
            if (swipeHandler == nullptr || !swipeHandler->IsActiveAndEnabled() ||
                std::find(swipeHandlers().begin(), swipeHandlers().end(), handler) == swipeHandlers().end())
                continue;
            // The record is shared, so the pressed element is set anew for each receiver before it
            // is called.
            record.SetPointerPress(&swipeHandler->Element());
            record.rawPointerPress = &swipeHandler->Element();
            swipeHandler->OnKeyboardDoubleTap(record);
        }
    }
}

} // namespace Brindell::UI::EventSystems
