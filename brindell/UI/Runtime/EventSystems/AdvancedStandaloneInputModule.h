// The one input module of every screen: interface events for touches, the mouse and keyboard
// navigation, plus the game's own gestures, the swipe (handed to every registered swipe
// handler) and the long press. The arrow keys swipe and space double-taps, as a desktop player expects.
#pragma once

#include "brindell/UI/Runtime/EventSystems/AbstractLongPressProgressIndicator.h"
#include "brindell/UI/Runtime/EventSystems/ISwipeHandler.h"
#include "brindell/UI/Runtime/EventSystems/LongPressHandlers.h"
#include "engine/ui/PointerInputModule.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Brindell::UI::EventSystems
{

class AbstractSwipeHandler;

class AdvancedStandaloneInputModule : public Engine::UI::PointerInputModule
{
  public:
    enum class LongPressPhase
    {
        Pressed = 0,
        DelayPassed = 1,
        Triggered = 2,
    };

    struct SwipeData
    {
        glm::vec2 startPosition{0.0f};
        float previousTime = 0.0f;
        glm::vec2 previousPosition{0.0f};
        float previousSpeed = 0.0f;
        bool triggered = false;
    };

    struct LongPressData
    {
        Engine::UI::UIElement* startObject = nullptr;
        LongPressPhase phase = LongPressPhase::Pressed;
    };

    // The pointer id of the record that keyboard gestures carry.
    static constexpr int KEYBOARD_POINTER_ID = -10;

    AdvancedStandaloneInputModule();
    ~AdvancedStandaloneInputModule() override;

    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    const std::string& submitButton() const { return m_SubmitButton; }
    const std::string& cancelButton() const { return m_CancelButton; }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    float repeatDelay() const { return m_RepeatDelay; }
    void SetInputActionsPerSecond(float _value) { m_InputActionsPerSecond = _value; }
    void SetRepeatDelay(float _value) { m_RepeatDelay = _value; }

    bool handleSwipe = true;
    float minSwipeScreenDiagonalRatio = 0.05f;
    float minSwipeSpeed = 250.0f;
    bool handleLongPress = true;
    float longPressDelay = 0.15f;
    float longPressDuration = 0.35f;
    // Arrow keys raise swipes and space a double tap.
    bool handleKeyboardGestures = true;

    static void RegisterSwipeHandler(ISwipeHandler* _handler);
    static void UnregisterSwipeHandler(ISwipeHandler* _handler);
    static void RegisterLongPressIndicator(AbstractLongPressProgressIndicator* _indicator);
    static void UnregisterLongPressIndicator(AbstractLongPressProgressIndicator* _indicator);
    static const std::vector<ISwipeHandler*>& SwipeHandlers() { return swipeHandlers(); }
    static bool IsValidLongPressStart(Engine::UI::UIElement* _handlerHolder,
                                      Engine::UI::PointerEventData& _eventData);
    static SwipeDirection GetHorizontalSwipeDirection(const glm::vec2& _offset);
    static SwipeDirection GetVerticalSwipeDirection(const glm::vec2& _offset);
    static bool ShouldIgnoreEventsOnNoFocus();

    Engine::UI::UIElement* GetCurrentFocusedGameObject() const { return m_CurrentFocusedGameObject; }
    const std::map<int, SwipeData>& SwipeDataByPointerId() const { return swipeDataByPointerId; }
    const std::map<int, LongPressData>& RunningLongPresses() const { return runninglongPresses; }

    void UpdateModule() override;
    bool IsModuleSupported() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;
    void ForgetElement(const Engine::UI::UIElement* _element) override;

  protected:
    bool TryHandleSwipeGesture(Engine::UI::PointerEventData& _pointerEvent, bool _released);
    void ProcessTouchPress(Engine::UI::PointerEventData& _pointerEvent, bool _pressed, bool _released);
    void ProcessMousePress(Engine::UI::MouseButtonEventData& _data);
    void ProcessLongPress(Engine::UI::PointerEventData& _pointerEvent);
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    void ProcessKeyboardGestures();

  private:
    static std::vector<ISwipeHandler*>& swipeHandlers();
    static std::vector<AbstractLongPressProgressIndicator*>& longPressIndicators();
    static std::vector<IPointerLongPressStartHandler*>& longPressStartHandlers();

    bool HasNoFocus() const;
    glm::vec2 GetRawMoveVector() const;
    // The press half of a touch or a mouse button: pointer-down, click counting, drag and long-press
    // set-up; a touch first enters what it lands on, the mouse is already there.
    void Press(Engine::UI::PointerEventData& _pointerEvent, Engine::UI::UIElement* _currentOverGo,
               bool _enterFirst);
    // The release half up to the exit handling, which differs between touches and the mouse.
    void Release(Engine::UI::PointerEventData& _pointerEvent, Engine::UI::UIElement* _currentOverGo,
                 bool _swiped);
    void FinishRelease(Engine::UI::PointerEventData& _pointerEvent, Engine::UI::UIElement* _currentOverGo);
    void DispatchSwipe(Engine::UI::PointerEventData& _pointerEvent, float _dx, float _dy, bool _fromKeyboard);
    // Cancel goes to the nearest cancel handler of _from.
    void SendLongPressCancel(Engine::UI::UIElement* _from, Engine::UI::PointerEventData& _pointerEvent);
    void HideIndicators(Engine::UI::PointerEventData& _pointerEvent, bool _completed);
    void RetireIfInput(Engine::UI::PointerEventData* _data);

    float m_PrevActionTime = 0.0f;
    glm::vec2 m_LastMoveVector{0.0f};
    int m_ConsecutiveMoveCount = 0;
    glm::vec2 m_LastMousePosition{0.0f};
    glm::vec2 m_MousePosition{0.0f};
    Engine::UI::UIElement* m_CurrentFocusedGameObject = nullptr;
    Engine::UI::PointerEventData* m_InputPointerEvent = nullptr;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10.0f;
    float m_RepeatDelay = 0.5f;
    std::map<int, SwipeData> swipeDataByPointerId;
    std::map<int, LongPressData> runninglongPresses;
    // A released record stays readable while it is still the last pressed or released one.
    std::unique_ptr<Engine::UI::PointerEventData> m_retiredInputPointerEvent;
    std::unique_ptr<Engine::UI::PointerEventData> m_keyboardPointerEvent;
};

} // namespace Brindell::UI::EventSystems
