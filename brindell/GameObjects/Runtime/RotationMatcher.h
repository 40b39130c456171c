// Copies a tagged object's world rotation (the main camera by default) after each frame's updates.
#pragma once

#include "engine/scene/ClonableComponent.h"
#include "engine/scene/ObjectRef.h"

#include <string>

namespace Brindell::GameObjects
{

class RotationMatcher : public Engine::ClonableComponent<RotationMatcher>
{
  public:
    std::string matchingObjectTag = "MainCamera";
    Engine::ObjectRef<Engine::GameObject> matchingObject;

  protected:
    void LateUpdate() override;
};

} // namespace Brindell::GameObjects
