// The interface's event system: the canvases it raycasts, the selected element, and the input
// modules it ticks each frame (the first that wants to be active processes the frame's input).
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventData.h"

#include <memory>
#include <vector>

namespace Engine
{
class Application;
}

namespace Engine::UI
{

class Canvas;

class EventSystem
{
  public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The most recently made event system still alive, or null.
    static EventSystem* current();
    // Every event system and its modules drop references to a destroyed element.
    static void ForgetElementEverywhere(const UIElement* _element);

    // Runs Update at the application's input stage (after the frame's input is read) and follows its focus.
    void Attach(Application& _application);
    void Detach();

    void AddCanvas(Canvas& _canvas);
    void RemoveCanvas(Canvas& _canvas);

    // Takes ownership; modules are asked in the order added.
    template <class T, class... Args> T& AddInputModule(Args&&... _args)
    {
        auto module = std::make_unique<T>(std::forward<Args>(_args)...);
        T& added = *module;
        module->m_eventSystem = this;
        m_modules.push_back(std::move(module));
        return added;
    }
    BaseInputModule* currentInputModule() const { return m_currentModule; }

    UIElement* currentSelectedGameObject() const { return m_selected; }
    UIElement* firstSelectedGameObject = nullptr;
    void SetSelectedGameObject(UIElement* _element, BaseEventData* _data = nullptr);

    // Every element under a screen point, nearest first.
    void RaycastAll(const PointerEventData& _data, std::vector<RaycastResult>& _results) const;

    // One frame: tick the modules, pick the active one, let it process.
    void Update();

    // An inactive event system processes nothing (whole-screen input blocking).
    bool enabled = true;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;
    bool isFocused() const { return m_focused; }
    void SetFocused(bool _focused) { m_focused = _focused; }

  private:
    void ChangeModule(BaseInputModule* _module);
    void Forget(const UIElement* _element);

    std::vector<std::unique_ptr<BaseInputModule>> m_modules;
    BaseInputModule* m_currentModule = nullptr;
    std::vector<Canvas*> m_canvases;
    mutable std::vector<Canvas*> m_sortedCanvases;
    UIElement* m_selected = nullptr;
    bool m_selecting = false;
    bool m_focused = true;
    Application* m_application = nullptr;
    SubscriptionId m_stage = 0;
    SubscriptionId m_focus = 0;
};

} // namespace Engine::UI
