// Names components to take out of scene objects except on the skipped platforms. Its lists are for the step
// that builds a platform's game: while the game runs it never acts, whatever the platform, so a component
// it names runs as any other.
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
    void ApplyModification() override {}
};

} // namespace Brindell::Platforms
