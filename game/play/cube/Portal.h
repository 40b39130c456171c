// One door of a room face: a coloured base and a halo painted through per-object material values
// with the door colour of the room (plain, a colour, rainbow, or transparent for a missing door).
#pragma once

#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/levels/Token.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"
#include "game/play/cube/BouncingArrow.h"

namespace Brindell::Zintar2::Game
{

class Portal : public Engine::Component
{
  public:
    BouncingArrow* arrow = nullptr;
    Engine::MeshRenderer* baseRenderer = nullptr;
    Engine::MeshRenderer* haloRenderer = nullptr;
    Levels::Generation::Token direction = Levels::Generation::Token::up;

    BouncingArrow* Arrow() const { return arrow; }
    Levels::Generation::Token Direction() const { return direction; }
    Levels::Generation::Token Color() const { return color; }
    const Engine::Color& PortalColor() const { return portalColor; }
    float RainbowFactor() const { return rainbowFactor; }

    // The base and halo take the level's door materials (kept as they are without a modifier).
    void SetMaterials(const Levels::Modifiers::IPortalModifier* _portalModifier);
    void SetColor(Levels::Generation::Token _color,
                  Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                  const Levels::Modifiers::IPortalModifier* _portalModifier);
    void RefreshColor();
    // Moves the drawn colour to the colour's over _duration from _delay; the stored colour token stays.
    Engine::Sequence AnimateColor(Levels::Generation::Token _color,
                                  Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                                  const Levels::Modifiers::IPortalModifier* _portalModifier, float _delay,
                                  float _duration, bool _isRainbow);

    // What a door colour is drawn as: the modifier's colour, or the settings' plain table without one.
    static Engine::Color ColorOf(Levels::Generation::Token _color, Levels::Generation::Token _direction,
                                 Levels::Modifiers::ITokenColorModifier* _tokenColorModifier);

  private:
    Levels::Generation::Token color = Levels::Generation::Token::white;
    Engine::Color portalColor = Engine::Color::White();
    float rainbowFactor = 0.0f;
    Engine::MaterialPropertyBlock materialPropertyBlock;
};

} // namespace Brindell::Zintar2::Game
