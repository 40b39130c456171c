// The interface of a running application: its canvases (owned, drawn in sorting order), the
// event system with its input module, their updates each frame and the paint into a renderer.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Application;
class Renderer;
} // namespace Engine

namespace Engine::UI
{

class UISystem
{
  public:
    // Reads input and runs the event system at the input stage, updates the canvases at the update stage.
    explicit UISystem(Application& _application);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    EventSystem& Events() { return m_events; }
    Canvas& AddCanvas(const std::string& _name, int _sortingOrder = 0);
    void RemoveCanvas(Canvas& _canvas);
    const std::vector<std::unique_ptr<Canvas>>& Canvases() const { return m_canvases; }

    // FixedUpdate of every canvas; the game calls it from the scenes' fixed step.
    void RunFixedStep();
    // The interface of the running game, or null.
    static UISystem* Current();

    // Every canvas's quads, lowest sorting order first, drawn over what the renderer holds.
    void Paint(Renderer& _renderer);
    const UiDrawList& LastDrawList() const { return m_drawList; }

  private:
    void SyncScreen();

    Application& m_application;
    EventSystem m_events;
    std::vector<std::unique_ptr<Canvas>> m_canvases;
    UiDrawList m_drawList;
    SubscriptionId m_update = 0;
};

} // namespace Engine::UI
