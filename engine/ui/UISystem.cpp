/*
 * Owns the canvases and passes the frame on to them: updates from the application's callback,
 * fixed steps from RunFixedStep, quads through Paint. The order kept by AddCanvas serves all
 * three, so lower sorting orders both update and draw first. SyncScreen comes before each update
 * and each paint.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine::UI
{
namespace
{
UISystem* g_currentUi = nullptr;
}

UISystem* UISystem::Current()
{
    return g_currentUi;
}

void UISystem::RunFixedStep()
{
    for (std::size_t i = 0; i < m_canvases.size(); ++i)
        m_canvases[i]->FixedUpdate();
}

UISystem::UISystem(Application& _application) : m_application(_application)
{
    g_currentUi = this;
    m_events.Attach(_application);
    m_update = _application.AddFrameCallback(FrameStage::Update,
                                             [this]
                                             {
                                                 SyncScreen();
                                                 for (std::size_t i = 0; i < m_canvases.size(); ++i)
                                                     m_canvases[i]->Update();
                                             });
}

UISystem::~UISystem()
{
    // First, as the callback holds this object. The canvases then go before the pointer is
    // cleared, so components can still reach Current() in OnDestroy.
    m_application.RemoveFrameCallback(m_update);
    m_canvases.clear();
    // A UISystem built later may have taken the place, and then keeps it.
    if (g_currentUi == this)
        g_currentUi = nullptr;
}

Canvas& UISystem::AddCanvas(const std::string& _name, int _sortingOrder)
{
    auto canvas = std::make_unique<Canvas>(_name);
    canvas->sortingOrder = _sortingOrder;
    const ScreenInfo screen = Device::Screen();
    canvas->SetScreenSize(screen.width, screen.height);
    m_events.AddCanvas(*canvas);
    Canvas& added = *canvas;
    m_canvases.push_back(std::move(canvas));
    // Only the owning pointers move, so the returned reference stays good. Equal orders keep the
    // order of adding: with 0 and 5 present, a new 0 lands between them.
    std::stable_sort(m_canvases.begin(), m_canvases.end(),
                     [](const auto& _a, const auto& _b) { return _a->sortingOrder < _b->sortingOrder; });
    return added;
}

void UISystem::RemoveCanvas(Canvas& _canvas)
{
    std::erase_if(m_canvases,
                  [&](const std::unique_ptr<Canvas>& _owned) { return _owned.get() == &_canvas; });
}

void UISystem::SyncScreen()
{
    const ScreenInfo screen = Device::Screen();
    for (auto& canvas : m_canvases)
        canvas->SetScreenSize(screen.width, screen.height);
}

void UISystem::Paint(Renderer& _renderer)
{
    SyncScreen();
    m_drawList.Clear();
    for (auto& canvas : m_canvases)
        canvas->Paint(m_drawList);
    _renderer.DrawUi(m_drawList);
}

} // namespace Engine::UI
