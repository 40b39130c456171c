// Draws what the loaded scenes hold: every live mesh renderer (opaque first, then the transparent ones
// from the farthest) and every line, through one camera. A presentation transform may sit between the
// scene and the camera, such as the mirror that shows a left-handed scene through this right-handed
// renderer.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <glm/mat4x4.hpp>

namespace Engine
{

class SceneManager;

class SceneRenderer
{
  public:
    static void Draw(Renderer& _renderer, const Camera& _camera, const SceneManager& _scenes,
                     const glm::mat4& _presentation = glm::mat4(1.0f));
    // The mirror across the YZ plane: +X becomes screen right for a camera that looks along +Z.
    static glm::mat4 MirrorX();
};

} // namespace Engine
