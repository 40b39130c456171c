/*
 * Runs a user interface's input for one frame: Update ticks the input modules, settles which one
 * is current and lets that one process. Attach ties this to the application's input stage, and
 * Detach undoes it. Canvas and event system hold plain pointers to each other, so both ends are
 * cleared when either link is dropped here. Living systems are also kept in one shared list, which
 * lets a destroyed element be forgotten by each of them and their modules.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Application.h"
#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace Engine::UI
{
namespace
{
// The list is built at first use, so an event system constructed during static initialisation
// still finds it ready.
std::vector<EventSystem*>& Live()
{
    static std::vector<EventSystem*> systems;
    return systems;
}
} // namespace

EventSystem::EventSystem()
{
    Live().push_back(this);
}

EventSystem::~EventSystem()
{
    // The frame callback and the focus subscription both capture this, so they must go before the
    // members do.
    Detach();
    for (Canvas* canvas : m_canvases)
        canvas->m_eventSystem = nullptr;
    // With A made before B, destroying B makes A the current system again.
    std::erase(Live(), this);
}

EventSystem* EventSystem::current()
{
    return Live().empty() ? nullptr : Live().back();
}

void EventSystem::ForgetElementEverywhere(const UIElement* _element)
{
    for (EventSystem* system : Live())
        system->Forget(_element);
}

void EventSystem::Forget(const UIElement* _element)
{
    // Only the address is compared and no OnDeselect is sent, since the element may already be
    // partly destroyed.
    if (m_selected == _element)
        m_selected = nullptr;
    if (firstSelectedGameObject == _element)
        firstSelectedGameObject = nullptr;
    for (auto& module : m_modules)
        module->ForgetElement(_element);
}

void EventSystem::Attach(Application& _application)
{
    // Attaching again first drops the earlier registration, so Update does not run twice a frame.
    Detach();
    m_application = &_application;
    Input::Attach(_application);
    m_stage = _application.AddFrameCallback(FrameStage::Input, [this] { Update(); });
    m_focus = _application.OnFocusChanged.Subscribe([this](bool _focused) { m_focused = _focused; });
}

void EventSystem::Detach()
{
    if (m_application == nullptr)
        return;
    m_application->RemoveFrameCallback(m_stage);
    m_application->OnFocusChanged.Unsubscribe(m_focus);
    m_application = nullptr;
}

void EventSystem::AddCanvas(Canvas& _canvas)
{
    // A second entry for one canvas would make RaycastAll ask it twice and list its hits twice.
    if (std::find(m_canvases.begin(), m_canvases.end(), &_canvas) == m_canvases.end())
        m_canvases.push_back(&_canvas);
    _canvas.m_eventSystem = this;
}

void EventSystem::RemoveCanvas(Canvas& _canvas)
{
    std::erase(m_canvases, &_canvas);
    // A canvas added to another system in the meantime keeps its link to that one.
    if (_canvas.m_eventSystem == this)
        _canvas.m_eventSystem = nullptr;
}

void EventSystem::SetSelectedGameObject(UIElement* _element, BaseEventData* _data)
{
    // A handler that selects something while a selection is under way is ignored, which stops the
    // two calls below from recursing.
    if (m_selecting || _element == m_selected)
        return;
    m_selecting = true;
    BaseEventData fallback(this);
    BaseEventData& data = _data != nullptr ? *_data : fallback;
    // OnDeselect runs while m_selected is still the old element, OnSelect once it is the new one.
    // Either may be null, which Execute skips.
    ExecuteEvents::Execute<IDeselectHandler>(m_selected, [&](IDeselectHandler& _h) { _h.OnDeselect(data); });
    m_selected = _element;
    ExecuteEvents::Execute<ISelectHandler>(m_selected, [&](ISelectHandler& _h) { _h.OnSelect(data); });
    m_selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& _data, std::vector<RaycastResult>& _results) const
{
    _results.clear();
    // Kept from pointer to pointer and frame to frame, so that looking under the pointer allocates nothing.
    std::vector<Canvas*>& canvases = m_sortedCanvases;
    canvases.assign(m_canvases.begin(), m_canvases.end());
    // Highest sorting order first, canvases of one order as they were added (a stable insertion sort of a
    // handful, which needs no buffer of its own).
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j - 1]->sortingOrder < canvases[j]->sortingOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);
    // Sorting orders 0, 5, 2 are visited as 5, 2, 0, all of them given the same result list.
    for (const Canvas* canvas : canvases)
        canvas->RaycastAll(_data.position, _results);
}

void EventSystem::ChangeModule(BaseInputModule* _module)
{
    if (m_currentModule == _module)
        return;
    // The outgoing module is still m_currentModule during both calls.
    if (m_currentModule != nullptr)
        m_currentModule->DeactivateModule();
    if (_module != nullptr)
        _module->ActivateModule();
    m_currentModule = _module;
}

void EventSystem::Update()
{
    if (!enabled)
        return;
    // Modules that are not current are ticked too, before any of them is asked whether it should
    // activate.
    for (auto& module : m_modules)
        module->UpdateModule();
    bool changed = false;
    for (auto& module : m_modules)
    {
        if (module->IsModuleSupported() && module->ShouldActivateModule())
        {
            if (m_currentModule != module.get())
            {
                ChangeModule(module.get());
                changed = true;
            }
            // The search ends at the first willing module even if it is already current, so
            // earlier modules take precedence over later ones.
            break;
        }
    }
    // Reached when no module has asked to be active yet: the first supported one becomes current.
    // Once there is a current module, it stays until another asks.
    if (m_currentModule == nullptr)
    {
        for (auto& module : m_modules)
            if (module->IsModuleSupported())
            {
                ChangeModule(module.get());
                changed = true;
                break;
            }
    }
    // A module made current in this frame first processes in the next one.
    if (!changed && m_currentModule != nullptr)
        m_currentModule->Process();
}

} // namespace Engine::UI
