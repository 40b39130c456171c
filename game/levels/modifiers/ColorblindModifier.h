// Colour-blind play: the colour-blind colours of rule words and doors, and the colour-blind portals.
#pragma once

#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Offers the colour-blind look through two capabilities, one for portals and one for token
// colours. It holds no state of its own, so its answers depend only on the global settings and one
// instance can serve any level.
class ColorblindModifier : public Definitions::AbstractLevelModifierDefinition,
                           public IPortalModifier,
                           public ITokenColorModifier
{
  public:
    std::unique_ptr<AbstractLevelModifierDefinition> Clone() const override;
    // Null means no parameters; code that merges defaults has to check for it.
    const DefaultParameterMap* DefaultParameters() const override { return nullptr; }
    const Engine::Material* HaloMaterial() const override;
    const Engine::Material* PortalMaterial() const override;
    // Constant, so the indicators show even when the materials come back null.
    bool ShouldShowColorblindIndicators() const override { return true; }
    Engine::Color RemapTokenColorValue(Generation::Token _color,
                                       std::optional<Generation::Token> _forDirection) override;
};

} // namespace Brindell::Zintar2::Levels::Modifiers
