// The colour lookups of the global settings: rule words and doors, normal and colour-blind, and the
// named interface colours.
#include "game/levels/settings/GlobalSettings.h"

#include "game/levels/definitions/ContentFields.h"
#include "game/levels/settings/GameMaterials.h"

namespace Brindell::Zintar2::Settings
{

// Resolves tokens and interface colour names to colours, and picks the portal and halo materials,
// by scanning lists loaded from the settings asset. The Transfer methods tie each list entry to
// its asset field names, so those strings must match the stored content. The lookups change
// nothing, return the first match and fall back to a default rather than fail.
void GlobalSettings::TokenColor::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("token", token);
    Definitions::ContentFields::Color(_fields, "color", color);
}

void GlobalSettings::GameColor::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("colorName", colorName);
    Definitions::ContentFields::Color(_fields, "color", color);
}

Engine::Color GlobalSettings::GetColorFor(Levels::Generation::Token _token, bool _useColorblind) const
{
    // A token missing from the colour-blind list is looked up once more in the normal list. That
    // second call passes false, so the recursion ends there, with white as the last resort.
    for (const TokenColor& entry : _useColorblind ? colorblindTokenColors : tokenColors)
        if (entry.token == _token)
            return entry.color;
    return _useColorblind ? GetColorFor(_token, false) : Engine::Color::White();
}

Engine::Color GlobalSettings::GetColorFor(ColorName _colorName) const
{
    for (const GameColor& entry : gameColors)
        if (entry.colorName == _colorName)
            return entry.color;
    return Engine::Color::White();
}

// Materials the asset does not set are the game's own.
const Engine::Material* GlobalSettings::GetPortalMaterial(bool _useColorblind) const
{
    // Unlike the colours, an unset colour-blind material does not fall back to the asset's normal
    // one.
    const auto& material = _useColorblind ? colorblindPortalMaterial : portalMaterial;
    return material != nullptr ? material.get() : App::GameMaterials::Portal(_useColorblind).get();
}

const Engine::Material* GlobalSettings::GetHaloMaterial(bool _useColorblind) const
{
    const auto& material = _useColorblind ? colorblindHaloMaterial : haloMaterial;
    return material != nullptr ? material.get() : App::GameMaterials::Halo(_useColorblind).get();
}

} // namespace Brindell::Zintar2::Settings
