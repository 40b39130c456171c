// Draws the scene's world labels over a frame: each live label becomes a canvas label at the screen
// point of its object, as tall as its world height seen from the camera. Labels behind the camera are
// left out.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace Engine
{
class SceneManager;
}

namespace Engine::UI
{

class WorldLabel;

class WorldLabelPainter
{
  public:
    WorldLabelPainter();

    void Paint(Renderer& _renderer, const Camera& _camera, const SceneManager& _scenes,
               const glm::mat4& _presentation = glm::mat4(1.0f));
    // The canvas of the last paint (one child per drawn label, in scene order).
    Canvas& GetCanvas() { return m_canvas; }

  private:
    Canvas m_canvas;
    // Kept from frame to frame, so that painting keeps its memory.
    UiDrawList m_list;
    std::vector<WorldLabel*> m_found;
};

} // namespace Engine::UI
