// The colour lookups of the global settings: rule words and doors, normal and colour-blind, and the
// named interface colours.
#include "game/levels/settings/GlobalSettings.h"

#include <cstdio>

namespace Brindell::Zintar2::Settings
{
namespace
{
void TransferColor(Engine::AssetFields& _fields, Engine::Color& _color)
{
    std::string text;
    if (!_fields.IsReading())
    {
        const std::uint32_t rgba = _color.ToRgba8();
        char hex[10];
        std::snprintf(hex, sizeof hex, "#%08X", static_cast<unsigned>(rgba));
        text = hex;
        _fields.Field("color", text);
        return;
    }
    if (!_fields.Field("color", text))
        return;
    if (const std::optional<Engine::Color> color = Engine::Color::FromHex(text))
        _color = *color;
    else
        _fields.Error(_fields.Path() + ".color", "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
}
} // namespace

void GlobalSettings::TokenColor::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("token", token);
    TransferColor(_fields, color);
}

void GlobalSettings::GameColor::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("colorName", colorName);
    TransferColor(_fields, color);
}

Engine::Color GlobalSettings::GetColorFor(Levels::Generation::Token _token, bool _useColorblind) const
{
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

const Engine::Material* GlobalSettings::GetPortalMaterial(bool _useColorblind) const
{
    return (_useColorblind ? colorblindPortalMaterial : portalMaterial).get();
}

const Engine::Material* GlobalSettings::GetHaloMaterial(bool _useColorblind) const
{
    return (_useColorblind ? colorblindHaloMaterial : haloMaterial).get();
}

} // namespace Brindell::Zintar2::Settings
