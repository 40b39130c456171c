/*
 * Colours one door. A token becomes a colour in ColorOf, is kept in portalColor beside
 * rainbowFactor, and reaches the base and halo through RefreshColor. SetColor does this at once,
 * while AnimateColor moves portalColor step by step and refreshes after each step.
 */
#include "game/play/cube/Portal.h"

#include "engine/tween/Tweens.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"

namespace Brindell::Zintar2::Game
{

using Levels::Generation::Token;

// The modifier decides first, then the global settings; white, or clear for transparent, is left
// when there is neither. The direction goes to the modifier alone, so only there can one token
// look different from door to door.
Engine::Color Portal::ColorOf(Token _color, Token _direction,
                              Levels::Modifiers::ITokenColorModifier* _tokenColorModifier)
{
    if (_tokenColorModifier != nullptr)
        return _tokenColorModifier->RemapTokenColorValue(_color, _direction);
    if (const auto* settings = Settings::GlobalSettingsManager::Configuration())
        return settings->GetColorFor(_color, false);
    return _color == Token::transparent ? Engine::Color::Clear() : Engine::Color::White();
}

void Portal::SetMaterials(const Levels::Modifiers::IPortalModifier* _portalModifier)
{
    if (_portalModifier == nullptr)
        return;
    // A null material leaves the one in place, separately for base and halo.
    if (baseRenderer != nullptr && _portalModifier->PortalMaterial() != nullptr)
        baseRenderer->SetSharedMaterial(_portalModifier->PortalMaterial());
    if (haloRenderer != nullptr && _portalModifier->HaloMaterial() != nullptr)
        haloRenderer->SetSharedMaterial(_portalModifier->HaloMaterial());
}

void Portal::SetColor(Token _color, Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                      const Levels::Modifiers::IPortalModifier* _portalModifier)
{
    color = _color;
    portalColor = ColorOf(_color, direction, _tokenColorModifier);
    rainbowFactor = _color == Token::rainbow ? 1.0f : 0.0f;
    SetMaterials(_portalModifier);
    RefreshColor();
}

void Portal::RefreshColor()
{
    if (baseRenderer != nullptr)
    {
        // The renderer's own block is read before writing, so other values set on it are kept. One
        // member block serves both renderers, whose colour properties differ: _BaseColor here,
        // _Color on the halo.
        baseRenderer->GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetColor("_BaseColor", portalColor);
        materialPropertyBlock.SetFloat("_RainbowFactor", rainbowFactor);
        baseRenderer->SetPropertyBlock(materialPropertyBlock);
    }
    if (haloRenderer != nullptr)
    {
        haloRenderer->GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetColor("_Color", portalColor);
        materialPropertyBlock.SetFloat("_RainbowFactor", rainbowFactor);
        haloRenderer->SetPropertyBlock(materialPropertyBlock);
    }
}

Engine::Sequence Portal::AnimateColor(Token _color,
                                      Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                                      const Levels::Modifiers::IPortalModifier* _portalModifier, float _delay,
                                      float _duration, bool _isRainbow)
{
    // The rainbow factor and materials are set right away, not after the delay; the factor reaches
    // the renderers with the next RefreshColor.
    rainbowFactor = _isRainbow ? 1.0f : 0.0f;
    SetMaterials(_portalModifier);
    const Engine::Color target = ColorOf(_color, direction, _tokenColorModifier);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(_delay, Engine::Tweens::To<Engine::Color>([this] { return portalColor; },
                                                              [this](Engine::Color _value)
                                                              {
                                                                  portalColor = _value;
                                                                  RefreshColor();
                                                              },
                                                              target, _duration));
    // Both lambdas hold this portal's pointer, so the sequence is tied to its lifetime.
    sequence.SetLink(this);
    return sequence;
}

} // namespace Brindell::Zintar2::Game
