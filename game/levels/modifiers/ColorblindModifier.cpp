// Colour-blind looks, from the global settings.
#include "game/levels/modifiers/ColorblindModifier.h"

#include "game/levels/settings/GlobalSettingsManager.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Looks up the colour-blind materials and colours in the global configuration each time they are
// asked for, keeping no copy. The true passed to each lookup selects the colour-blind set.
std::unique_ptr<Definitions::AbstractLevelModifierDefinition> ColorblindModifier::Clone() const
{
    return std::make_unique<ColorblindModifier>(*this);
}

// Without a configuration the result is null, so callers must be ready for a missing material.
const Engine::Material* ColorblindModifier::HaloMaterial() const
{
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetHaloMaterial(true) : nullptr;
}

const Engine::Material* ColorblindModifier::PortalMaterial() const
{
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetPortalMaterial(true) : nullptr;
}

// The direction is ignored: a token has the same colour wherever it appears. White stands in while
// there is no configuration.
Engine::Color ColorblindModifier::RemapTokenColorValue(Generation::Token _color,
                                                       std::optional<Generation::Token>)
{
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetColorFor(_color, true) : Engine::Color::White();
}

} // namespace Brindell::Zintar2::Levels::Modifiers
