// The one sun of a scene: a direction, a colour and the ambient light that fills the shadows.
#pragma once

#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace Engine
{

struct DirectionalLight
{
    glm::vec3 direction{-0.4f, -1.0f, -0.6f}; // where the light travels
    Color color = Color::White();
    float intensity = 1.0f;
    Color ambient{0.25f, 0.25f, 0.3f, 1.0f};
};

} // namespace Engine
