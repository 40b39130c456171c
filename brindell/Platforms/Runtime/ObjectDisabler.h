// Switches its scene object and a list of others off when the object is created, unless the running
// platform (or its fallback) is one of the skipped platforms. Only the run-time strategy acts while the
// game runs; the build strategy is for a build step.
#pragma once

#include "brindell/Platforms/Runtime/AbstractObjectModifier.h"

namespace Brindell::Platforms
{

enum class DisableStrategy
{
    DisableAtRuntime = 0,
    DisableAtBuild = 1,
};

class ObjectDisabler : public AbstractObjectModifier
{
  public:
    DisableStrategy disableStrategy = DisableStrategy::DisableAtBuild;

    DisableStrategy Strategy() const { return disableStrategy; }
    bool ConsiderPlatformSubCategories() const override
    {
        return disableStrategy == DisableStrategy::DisableAtRuntime;
    }
    void Reset() override;

    // The decision taken once when the object is created: true when the objects are to be switched off.
    bool ShouldDisableAtStart() const;

  protected:
    void Awake() override;
    void ApplyModification() override;
};

} // namespace Brindell::Platforms
