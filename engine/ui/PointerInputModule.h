// The pointer half of an input module: one record per finger and per mouse button, filled from
// this frame's input and a raycast, with the default move (enter and exit) and drag processing.
#pragma once

#include "engine/device/Input.h"
#include "engine/ui/BaseInputModule.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine::UI
{

enum class FramePressState
{
    Pressed,
    Released,
    PressedAndReleased,
    NotChanged,
};

struct MouseButtonEventData
{
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;
    bool PressedThisFrame() const
    {
        return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const
    {
        return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
    }
};

struct MouseState
{
    MouseButtonEventData buttons[3]; // left, right, middle
    MouseButtonEventData& GetButtonState(InputButton _button) { return buttons[static_cast<int>(_button)]; }
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
};

class PointerInputModule : public BaseInputModule
{
  public:
    static constexpr int MOUSE_LEFT_ID = -1;
    static constexpr int MOUSE_RIGHT_ID = -2;
    static constexpr int MOUSE_MIDDLE_ID = -3;

    void ForgetElement(const UIElement* _element) override;
    // The record of a pointer, or null (tests and debug views).
    PointerEventData* FindPointerData(int _pointerId) const;

  protected:
    // True when the record was made now.
    bool GetPointerData(int _id, PointerEventData*& _data, bool _create);
    void RemovePointerData(PointerEventData* _data);
    PointerEventData* GetTouchPointerEventData(const Touch& _touch, bool& _pressed, bool& _released);
    virtual MouseState& GetMousePointerEventData();
    static FramePressState StateForMouseButton(int _button);
    RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& _results) const;

    void ProcessMove(PointerEventData& _data);
    void ProcessDrag(PointerEventData& _data);
    void DeselectIfSelectionChanged(UIElement* _currentOverElement, BaseEventData& _data);
    static bool ShouldStartDrag(const glm::vec2& _pressPosition, const glm::vec2& _currentPosition,
                                float _threshold, bool _useDragThreshold);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
    MouseState m_MouseState;
    std::vector<RaycastResult> m_RaycastResultCache;
};

} // namespace Engine::UI
