/*
 * Turns backend events into input state that stays steady for a frame. Attach hooks an application
 * so that HandleEvent queues its events and BeginFrame drains the queue at the input stage; the
 * query methods only read the result. All of it lives in one static State without a lock, so these
 * calls belong on one thread. Held buttons and keys carry over between frames, while down, up and
 * scroll are cleared at the start of each BeginFrame.
 */
#include "engine/device/Input.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <map>
#include <set>

namespace Engine
{
namespace
{
struct State
{
    // Events waiting for the next BeginFrame, in arrival order, including those that BeginFrame
    // put off itself.
    std::vector<InputEvent> buffered;
    std::vector<Touch> touches;
    glm::vec2 mouse{0.0f};
    glm::vec2 scroll{0.0f};
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    std::set<int> keysHeld;
    std::set<int> keysDown;
    std::set<int> keysUp;
    std::set<int> keyCodesDown;
    // Null while detached; the three subscription ids below mean something only while this is set.
    Application* application = nullptr;
    SubscriptionId eventSubscription = 0;
    SubscriptionId stageSubscription = 0;
    SubscriptionId destroyingSubscription = 0;
};

State& Current()
{
    static State state;
    return state;
}

// Mouse buttons arrive as negative pointer ids: -1 gives 0, -2 gives 1 and -3 gives 2. The caller
// must have checked that the id lies in that range, because the result indexes arrays of three.
int MouseButton(int _pointerId)
{
    return -_pointerId - 1;
}

// The pointer goes into the touches vector, so it must not be kept across a change to that vector.
Touch* FindTouch(State& _state, int _finger)
{
    for (Touch& touch : _state.touches)
        if (touch.fingerId == _finger)
            return &touch;
    return nullptr;
}
} // namespace

void Input::Attach(Application& _application)
{
    // Letting go of the former hooks first keeps a second Attach from delivering each event twice.
    Detach();
    State& state = Current();
    state.application = &_application;
    state.eventSubscription =
        _application.OnInputEvent.Subscribe([](const InputEvent& _event) { HandleEvent(_event); });
    state.stageSubscription = _application.AddFrameCallback(FrameStage::Input, [] { BeginFrame(); });
    // An application that goes away first leaves nothing behind to detach from.
    state.destroyingSubscription = _application.OnDestroying.Subscribe(
        [&_application]
        {
            // Clearing the pointer keeps a later Detach from calling into a destroyed application.
            // The comparison leaves a different, newly attached application alone.
            if (Current().application == &_application)
                Current().application = nullptr;
        });
}

void Input::Detach()
{
    State& state = Current();
    if (state.application != nullptr)
    {
        state.application->OnInputEvent.Unsubscribe(state.eventSubscription);
        state.application->RemoveFrameCallback(state.stageSubscription);
        state.application->OnDestroying.Unsubscribe(state.destroyingSubscription);
    }
    // Only the link is dropped: queued events, touches and held keys stay until Reset.
    state.application = nullptr;
}

void Input::Reset()
{
    // Remembered first, because Detach clears it. The state may be replaced only after Detach,
    // which needs the subscription ids stored in it.
    Application* application = Current().application;
    Detach();
    Current() = State{};
    if (application != nullptr)
        Attach(*application);
}

void Input::HandleEvent(const InputEvent& _event)
{
    Current().buffered.push_back(_event);
}

void Input::BeginFrame()
{
    State& state = Current();
    // An ended touch stays listed for one whole frame so that readers can see its last phase. It
    // must go before the new events are handled, or a new press with the same finger id would find
    // the old entry and not begin a touch.
    std::erase_if(state.touches, [](const Touch& _touch)
                  { return _touch.phase == TouchPhase::Ended || _touch.phase == TouchPhase::Canceled; });
    for (Touch& touch : state.touches)
    {
        // A finger that sends nothing this frame keeps this phase; a move below lifts it to Moved.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0.0f, 0.0f};
    }
    std::fill(std::begin(state.down), std::end(state.down), false);
    std::fill(std::begin(state.up), std::end(state.up), false);
    state.keysDown.clear();
    state.keysUp.clear();
    state.keyCodesDown.clear();
    state.scroll = {0.0f, 0.0f};

    std::vector<InputEvent> events;
    // Taking the queue out first lets the loop push put-off events into the empty buffer for the
    // next frame without altering the list it is walking.
    events.swap(state.buffered);
    std::set<int> changedFingers; // fingers that already began or ended this frame
    for (const InputEvent& event : events)
    {
        const glm::vec2 position{event.x, event.y};
        const bool finger = event.pointerId >= 0;
        // Once a finger has begun or ended, its remaining pointer events wait, in order. Down, up,
        // down of finger 0 arriving together give Began in this frame, Ended in the next and Began
        // again in the third, so a quick tap is not lost.
        if (finger && changedFingers.contains(event.pointerId) &&
            (event.type == InputEventType::PointerDown || event.type == InputEventType::PointerMove ||
             event.type == InputEventType::PointerUp))
        {
            state.buffered.push_back(event); // next frame
            continue;
        }
        switch (event.type)
        {
        case InputEventType::PointerDown:
            if (finger)
            {
                // A repeated down for a finger already listed adds no second touch, which keeps
                // finger ids unique in the list.
                if (FindTouch(state, event.pointerId) == nullptr)
                    state.touches.push_back(
                        Touch{event.pointerId, position, {0.0f, 0.0f}, TouchPhase::Began});
                changedFingers.insert(event.pointerId);
            }
            else if (event.pointerId >= -3)
            {
                // Ids below -3 were turned away by the condition above, so the index is 0 to 2.
                const int button = MouseButton(event.pointerId);
                state.held[button] = true;
                state.down[button] = true;
                state.mouse = position;
            }
            break;
        case InputEventType::PointerMove:
            if (finger)
            {
                if (Touch* touch = FindTouch(state, event.pointerId))
                {
                    // Added up, not assigned, since several moves can arrive in one frame: from 10
                    // to 13 to 18 gives 3 + 5 = 8.
                    touch->deltaPosition += position - touch->position;
                    touch->position = position;
                    if (touch->phase == TouchPhase::Stationary)
                        touch->phase = TouchPhase::Moved;
                }
            }
            else
                state.mouse = position;
            break;
        case InputEventType::PointerUp:
            if (finger)
            {
                // An up for a finger that is not listed is ignored and does not mark the finger as
                // changed.
                if (Touch* touch = FindTouch(state, event.pointerId))
                {
                    touch->deltaPosition += position - touch->position;
                    touch->position = position;
                    touch->phase = TouchPhase::Ended;
                    changedFingers.insert(event.pointerId);
                }
            }
            else if (event.pointerId >= -3)
            {
                const int button = MouseButton(event.pointerId);
                // Down is left as it is: a press and release within one frame reads as not held,
                // but as both down and up.
                state.held[button] = false;
                state.up[button] = true;
                state.mouse = position;
            }
            break;
        case InputEventType::Scroll:
            state.scroll += glm::vec2(event.scrollX, event.scrollY);
            break;
        case InputEventType::KeyDown:
            // Auto-repeat is not a new press, so holding a key reports it down only in the frame
            // of its first press.
            if (!event.repeat)
            {
                state.keysDown.insert(static_cast<int>(event.key));
                state.keysHeld.insert(static_cast<int>(event.key));
                if (event.keyCode != 0)
                    state.keyCodesDown.insert(event.keyCode);
            }
            break;
        case InputEventType::KeyUp:
            state.keysUp.insert(static_cast<int>(event.key));
            state.keysHeld.erase(static_cast<int>(event.key));
            break;
        case InputEventType::FocusChanged:
            // The release may go to another window once focus is lost, which would leave the key
            // held for good. No key-up is recorded for the keys dropped here.
            if (!event.focused)
                state.keysHeld.clear();
            break;
        default:
            break;
        }
    }
}

const std::vector<Touch>& Input::Touches()
{
    return Current().touches;
}
glm::vec2 Input::MousePosition()
{
    return Current().mouse;
}
glm::vec2 Input::MouseScrollDelta()
{
    return Current().scroll;
}

bool Input::GetMouseButton(int _button)
{
    // A button outside 0 to 2 answers false instead of reading past the array.
    return _button >= 0 && _button < 3 && Current().held[_button];
}
bool Input::GetMouseButtonDown(int _button)
{
    return _button >= 0 && _button < 3 && Current().down[_button];
}
bool Input::GetMouseButtonUp(int _button)
{
    return _button >= 0 && _button < 3 && Current().up[_button];
}

bool Input::GetKey(Key _key)
{
    return Current().keysHeld.contains(static_cast<int>(_key));
}
bool Input::GetKeyDown(Key _key)
{
    return Current().keysDown.contains(static_cast<int>(_key));
}
bool Input::GetKeyCodeDown(int _keyCode)
{
    return Current().keyCodesDown.contains(_keyCode);
}
bool Input::GetKeyUp(Key _key)
{
    return Current().keysUp.contains(static_cast<int>(_key));
}

float Input::GetAxisRaw(const std::string& _axis)
{
    // Opposite arrows held together cancel out to 0.
    if (_axis == "Horizontal")
        return (GetKey(Key::Right) ? 1.0f : 0.0f) - (GetKey(Key::Left) ? 1.0f : 0.0f);
    if (_axis == "Vertical")
        return (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f);
    return 0.0f;
}

bool Input::GetButtonDown(const std::string& _button)
{
    // Tells that one of the axis keys went down, not which way; GetAxisRaw gives the direction.
    if (_button == "Horizontal")
        return GetKeyDown(Key::Left) || GetKeyDown(Key::Right);
    if (_button == "Vertical")
        return GetKeyDown(Key::Up) || GetKeyDown(Key::Down);
    if (_button == "Submit")
        return GetKeyDown(Key::Return);
    if (_button == "Cancel")
        return GetKeyDown(Key::Escape);
    return false;
}

} // namespace Engine
