// Turns its object about its own axes at a steady speed, in degrees per second of game time.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace Brindell::Zintar2::App
{

class AutoRotation : public Engine::Component
{
  public:
    bool rotate = true;
    glm::vec3 angularSpeed{0.0f};

  protected:
    void Update() override;
};

} // namespace Brindell::Zintar2::App
