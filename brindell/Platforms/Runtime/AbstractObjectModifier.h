// Base of the components that act on scene objects on some platforms only: it holds the platforms
// on which the modifier does not act and decides whether a platform is one of them.
#pragma once

#include "brindell/Platforms/Runtime/IPlatformIdentifierProvider.h"
#include "brindell/Platforms/Runtime/PlatformWithSubCategory.h"

#include <optional>
#include <vector>

namespace Brindell::Platforms
{

class AbstractObjectModifier : public IPlatformIdentifierProvider
{
  public:
    bool skipForDevOrDebugBuildOnly = false;
    bool considerEditorPlatform = true; // kept with the authored data; the game does not read it
    bool usePlatformFallbacks = true;
    std::optional<std::vector<PlatformWithSubCategory>> skippedPlatforms;
    bool skippedPlatformsFoldout = true; // display state of the authoring tool
    bool applyToAttachedGameObject = true;

    std::optional<PlatformGroup> GetIdentifierGroup(bool _deductFromPlatform) const override;
    std::optional<Platform> IdentifierPlatform() const override;
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const override;
    virtual bool ConsiderPlatformSubCategories() const = 0;
    virtual void Reset();

    // True when the modifier should act for the platform the provider stands for.
    bool ShouldApplyToPlatform(const IPlatformIdentifierProvider& _identifierProvider) const;
};

} // namespace Brindell::Platforms
