// Base of the scene components that act on scene objects on some platforms only: it holds the
// platforms on which the modifier does not act, the objects it acts on, and decides once, when its
// object is created, whether the running platform (or its fallback) is one of the skipped ones.
#pragma once

#include "brindell/Platforms/Runtime/IPlatformIdentifierProvider.h"
#include "brindell/Platforms/Runtime/PlatformWithSubCategory.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

#include <optional>
#include <vector>

namespace Brindell::Platforms
{

class AbstractObjectModifier : public Engine::Component, public IPlatformIdentifierProvider
{
  public:
    bool skipForDevOrDebugBuildOnly = false;
    bool considerEditorPlatform = true; // kept with the authored data; the game does not read it
    bool usePlatformFallbacks = true;
    std::optional<std::vector<PlatformWithSubCategory>> skippedPlatforms;
    bool skippedPlatformsFoldout = true; // display state of the authoring tool
    bool applyToAttachedGameObject = true;
    // Further objects acted on; one destroyed meanwhile is passed over.
    std::vector<Engine::ObjectRef<Engine::GameObject>> targetGameObjects;

    std::optional<PlatformGroup> GetIdentifierGroup(bool _deductFromPlatform) const override;
    std::optional<Platform> IdentifierPlatform() const override;
    std::optional<RuntimePlatformSubCategory> IdentifierPlatformSubCategory() const override;
    virtual bool ConsiderPlatformSubCategories() const = 0;
    virtual void Reset();

    // True when the modifier should act for the platform the provider stands for.
    bool ShouldApplyToPlatform(const IPlatformIdentifierProvider& _identifierProvider) const;
    // Neither the provider's platform nor, when fallbacks are used, its fallback is skipped.
    bool ShouldApply(const IPlatformIdentifierProvider& _identifierProvider) const;
    // Acts when ShouldApply holds for the provider; true when it acted.
    bool TryApply(const IPlatformIdentifierProvider& _identifierProvider);

  protected:
    // What the modifier does to its objects.
    virtual void ApplyModification() = 0;
};

} // namespace Brindell::Platforms
