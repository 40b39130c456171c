// Per-platform local scale and position of a scene object's transform.
#pragma once

#include "brindell/UI/Runtime/Overriders/AbstractTransformOverrider.h"
#include "engine/scene/Component.h"

namespace Brindell::UI::Overriders
{

class TransformOverrider : public AbstractTransformOverrider<Engine::Transform, Engine::Component>
{
  protected:
    Engine::Transform* FindTargetOnSameObject() override { return &GetTransform(); }
};

} // namespace Brindell::UI::Overriders
