// The records the event system hands to handlers: a base with a used flag, the pointer record
// (one per finger and per mouse button, kept while the pointer exists) and a navigation move.
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Engine::UI
{

class EventSystem;
class UIElement;

class BaseEventData
{
  public:
    explicit BaseEventData(EventSystem* _eventSystem) : m_eventSystem(_eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* GetEventSystem() const { return m_eventSystem; }
    void Use() { m_used = true; }
    bool Used() const { return m_used; }
    void Reset() { m_used = false; }

  private:
    EventSystem* m_eventSystem;
    bool m_used = false;
};

struct RaycastResult
{
    UIElement* element = nullptr; // the hit itself, not its handler
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;
    int depth = 0;
    bool IsValid() const { return element != nullptr; }
};

enum class InputButton
{
    Left = 0,
    Right = 1,
    Middle = 2,
};

class PointerEventData : public BaseEventData
{
  public:
    using BaseEventData::BaseEventData;

    int pointerId = 0; // -1, -2, -3: mouse buttons; 0 and up: fingers
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    float clickTime = 0.0f; // unscaled seconds of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    UIElement* pointerEnter = nullptr;
    UIElement* lastPress = nullptr;
    UIElement* rawPointerPress = nullptr;
    UIElement* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<UIElement*> hovered;

    UIElement* pointerPress() const { return m_pointerPress; }
    // Remembers the previous press target, as click counting compares with it.
    void SetPointerPress(UIElement* _element)
    {
        if (m_pointerPress == _element)
            return;
        lastPress = m_pointerPress;
        m_pointerPress = _element;
    }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f; }

    // Drops every reference to an element that is going away.
    void Forget(const UIElement* _element);

  private:
    UIElement* m_pointerPress = nullptr;
};

enum class MoveDirection
{
    Left,
    Up,
    Right,
    Down,
    None,
};

class AxisEventData : public BaseEventData
{
  public:
    using BaseEventData::BaseEventData;
    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace Engine::UI
