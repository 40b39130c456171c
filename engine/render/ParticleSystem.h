// A particle effect on a scene object, as far as the game's code reads it: its configured duration
// (seconds of one emission cycle) and whether it loops. Drawing particles is the renderer's business.
#pragma once

#include "engine/scene/ClonableComponent.h"

namespace Engine
{

class ParticleSystem : public ClonableComponent<ParticleSystem>
{
  public:
    float duration = 1.0f;
    bool looping = false;
};

} // namespace Engine
