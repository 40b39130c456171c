// What the event system asks of an input module each frame, and the helpers every module shares:
// enter and exit along the hierarchy, navigation move directions and reusable event records.
#pragma once

#include "engine/ui/EventData.h"

#include <memory>

namespace Engine::UI
{

class EventSystem;

class BaseInputModule
{
  public:
    virtual ~BaseInputModule() = default;

    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() { return true; }
    virtual bool ShouldActivateModule() { return enabled; }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void Process() = 0;
    // An element is going away: drop every reference to it.
    virtual void ForgetElement(const UIElement* _element);

    EventSystem* GetEventSystem() const { return m_eventSystem; }
    bool enabled = true;

  protected:
    friend class EventSystem;

    static MoveDirection DetermineMoveDirection(float _x, float _y, float _deadZone = 0.6f);
    static UIElement* FindCommonRoot(UIElement* _first, UIElement* _second);
    AxisEventData& GetAxisEventData(float _x, float _y, float _moveDeadZone);
    BaseEventData& GetBaseEventData();
    void HandlePointerExitAndEnter(PointerEventData& _data, UIElement* _newEnterTarget);

    EventSystem* m_eventSystem = nullptr;

  private:
    std::unique_ptr<AxisEventData> m_axisEventData;
    std::unique_ptr<BaseEventData> m_baseEventData;
};

} // namespace Engine::UI
