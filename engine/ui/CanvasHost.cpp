/*
 * Binds a canvas owned by the interface to a component's lifetime. The pointer is borrowed and
 * stays null if Awake found no interface, so the later callbacks test it first.
 */
#include "engine/ui/CanvasHost.h"

#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI
{

void CanvasHost::Awake()
{
    UISystem* ui = UISystem::Current();
    if (ui == nullptr)
    {
        Log::Warning("CanvasHost: " + GetName() + " has no interface to draw its canvas in");
        return;
    }
    m_canvas = &ui->AddCanvas(GetName(), sortingOrder);
    // Kept hidden until OnEnable, so an object that wakes disabled shows nothing.
    m_canvas->Root().SetActive(false);
}

void CanvasHost::OnEnable()
{
    if (m_canvas != nullptr)
        m_canvas->Root().SetActive(true);
}

void CanvasHost::OnDisable()
{
    if (m_canvas != nullptr)
        m_canvas->Root().SetActive(false);
}

void CanvasHost::OnDestroy()
{
    // The interface may already be gone when the scenes are torn down after it.
    if (m_canvas != nullptr && UISystem::Current() != nullptr)
        UISystem::Current()->RemoveCanvas(*m_canvas);
    m_canvas = nullptr;
}

} // namespace Engine::UI
