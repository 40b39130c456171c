// Only the run-time strategy acts while the game runs.
#include "brindell/Platforms/Runtime/ObjectDisabler.h"

#include "brindell/GameObjects/Runtime-Extensions/GameObjectExtensions.h"

namespace Brindell::Platforms
{

void ObjectDisabler::Reset()
{
    AbstractObjectModifier::Reset();
    // Build-time disabling is the default, so a reset component does nothing at run time until its
    // strategy is changed.
    disableStrategy = DisableStrategy::DisableAtBuild;
}

bool ObjectDisabler::ShouldDisableAtStart() const
{
    // The strategy is tested first, so the platform match is not evaluated for build-time
    // disablers.
    return disableStrategy == DisableStrategy::DisableAtRuntime && ShouldApply(*this);
}

void ObjectDisabler::Awake()
{
    if (disableStrategy == DisableStrategy::DisableAtRuntime)
        TryApply(*this);
}

void ObjectDisabler::ApplyModification()
{
    if (applyToAttachedGameObject)
        GameObjects::GameObjectExtensions::ExDeactivate(GetGameObject());
    for (const Engine::ObjectRef<Engine::GameObject>& target : targetGameObjects)
    {
        // An authored reference may be empty or its object already destroyed; the remaining
        // targets are still switched off.
        if (target)
            GameObjects::GameObjectExtensions::ExDeactivate(*target);
    }
}

} // namespace Brindell::Platforms
