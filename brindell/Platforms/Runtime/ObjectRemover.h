// Removes components from scene objects except on the skipped platforms. The game's scenes are put
// together when they are created rather than by a build step, so the removal happens when the
// remover's object is created; the removed components are switched off at once, so that none of them
// runs a frame, and destroyed at the end of the frame.
#pragma once

#include "brindell/Platforms/Runtime/AbstractObjectModifier.h"

namespace Brindell::Platforms
{

class ObjectRemover : public AbstractObjectModifier
{
  public:
    std::vector<Engine::ObjectRef<Engine::Component>> componentsToRemove;

    const std::vector<Engine::ObjectRef<Engine::Component>>& ComponentsToRemove() const
    {
        return componentsToRemove;
    }
    bool ConsiderPlatformSubCategories() const override { return false; }
    void Reset() override;

  protected:
    void Awake() override;
    void ApplyModification() override;
};

} // namespace Brindell::Platforms
