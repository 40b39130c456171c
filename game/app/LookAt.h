// Keeps its object facing a target, after each frame's updates and whenever asked.
#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Transform;
}

namespace Brindell::Zintar2::App
{

class LookAt : public Engine::Component
{
  public:
    Engine::Transform* target = nullptr;

    void ManualLookAt();

  protected:
    void LateUpdate() override { ManualLookAt(); }
};

} // namespace Brindell::Zintar2::App
