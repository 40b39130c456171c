// Only the run-time strategy acts while the game runs; the build strategy belongs to the build step.
#include "brindell/Platforms/Runtime/ObjectDisabler.h"

#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"

namespace Brindell::Platforms
{

void ObjectDisabler::Reset()
{
    AbstractObjectModifier::Reset();
    disableStrategy = DisableStrategy::DisableAtBuild;
}

bool ObjectDisabler::ShouldDisableAtStart() const
{
    if (disableStrategy != DisableStrategy::DisableAtRuntime || !ShouldApplyToPlatform(*this))
        return false;
    PlatformIdentifier fallback;
    const std::optional<Platform> platform = IdentifierPlatform();
    if (usePlatformFallbacks && platform &&
        PlatformOverrideFallbacks::Instance().TryGetFallback(*platform, IdentifierPlatformSubCategory(),
                                                             fallback) &&
        !ShouldApplyToPlatform(fallback))
        return false;
    return true;
}

} // namespace Brindell::Platforms
