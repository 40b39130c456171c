// A GPU visual effect on a scene object: the game only asks how many of its particles are alive,
// which the effect's simulation (or a test) reports.
#pragma once

#include "engine/scene/ClonableComponent.h"

namespace Engine
{

class VisualEffect : public ClonableComponent<VisualEffect>
{
  public:
    int AliveParticleCount() const { return aliveParticleCount; }
    void SetAliveParticleCount(int _count) { aliveParticleCount = _count; }

  private:
    int aliveParticleCount = 0;
};

} // namespace Engine
