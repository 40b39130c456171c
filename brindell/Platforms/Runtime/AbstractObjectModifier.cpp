// The skip-list decision shared by the object disabler and remover.
#include "brindell/Platforms/Runtime/AbstractObjectModifier.h"

#include "brindell/Platforms/Runtime/PlatformGroupExtensions.h"
#include "brindell/Platforms/Runtime/PlatformOverride.h"
#include "brindell/Platforms/Runtime/PlatformOverrideFallbacks.h"

namespace Brindell::Platforms
{

// Decides whether a modifier acts on a platform by testing it against the skip list, and runs the
// modification when it does. TryApply asks ShouldApply, which tests the provider's platform and
// then, if enabled, that platform's fallback through the same ShouldApplyToPlatform. The modifier
// is itself a provider that reports the current platform and subcategory but no group, so passing
// it in selects the platform-by-platform comparison.
std::optional<PlatformGroup> AbstractObjectModifier::GetIdentifierGroup(bool) const
{
    return std::nullopt;
}

std::optional<Platform> AbstractObjectModifier::IdentifierPlatform() const
{
    return PlatformOverride::GetCurrentRuntimePlatform();
}

std::optional<RuntimePlatformSubCategory> AbstractObjectModifier::IdentifierPlatformSubCategory() const
{
    return PlatformOverride::GetCurrentSubCategory();
}

void AbstractObjectModifier::Reset()
{
    applyToAttachedGameObject = true;
    skippedPlatforms.reset();
    targetGameObjects.clear();
}

bool AbstractObjectModifier::ShouldApply(const IPlatformIdentifierProvider& _identifierProvider) const
{
    if (!ShouldApplyToPlatform(_identifierProvider))
        return false;
    PlatformIdentifier fallback;
    const std::optional<Platform> platform = _identifierProvider.IdentifierPlatform();
    // Order matters: TryGetFallback fills fallback before the last operand reads it. Without a
    // platform, or with no fallback found, the first test alone decides.
    return !(usePlatformFallbacks && platform &&
             PlatformOverrideFallbacks::Instance().TryGetFallback(
                 *platform, _identifierProvider.IdentifierPlatformSubCategory(), fallback) &&
             !ShouldApplyToPlatform(fallback));
}

bool AbstractObjectModifier::TryApply(const IPlatformIdentifierProvider& _identifierProvider)
{
    if (!ShouldApply(_identifierProvider))
        return false;
    ApplyModification();
    return true;
}

bool AbstractObjectModifier::ShouldApplyToPlatform(
    const IPlatformIdentifierProvider& _identifierProvider) const
{
    // An unset list skips nothing, and skipForDevOrDebugBuildOnly makes this test disregard the
    // list.
    if (!skippedPlatforms || skipForDevOrDebugBuildOnly)
        return true;
    const std::optional<Platform> platform = _identifierProvider.IdentifierPlatform();
    const std::optional<RuntimePlatformSubCategory> subCategory =
        _identifierProvider.IdentifierPlatformSubCategory();
    const std::optional<PlatformGroup> group = _identifierProvider.GetIdentifierGroup(false);
    // A group takes precedence: entries are compared by the group of their platform, and the
    // provider's own platform and subcategory are not consulted.
    if (group)
    {
        for (const PlatformWithSubCategory& entry : *skippedPlatforms)
        {
            if (PlatformGroupExtensions::FromRuntimePlatform(entry.platform) == *group)
                return false;
        }
        return true;
    }
    for (const PlatformWithSubCategory& entry : *skippedPlatforms)
    {
        if (!platform || entry.platform != *platform)
            continue;
        // Without subcategories to compare, a matching platform is enough to skip.
        if (!ConsiderPlatformSubCategories() || !subCategory)
            return false;
        // An entry that considers subcategories skips only its exact one; otherwise Undefined
        // covers the whole platform. A mismatch continues the loop because a later entry may name
        // the same platform with another subcategory.
        if (entry.considerSubCategory)
        {
            if (*subCategory == entry.subCategory)
                return false;
        }
        else if (entry.subCategory == RuntimePlatformSubCategory::Undefined)
            return false;
    }
    return true;
}

} // namespace Brindell::Platforms
