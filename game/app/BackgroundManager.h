// The backdrop behind the menu and the play scene: a full-screen gradient of two colours at an angle, a
// particle system drifting textured particles over it, and a coloured veil over both. The menu changes
// it with the theme in front, the background collectible, victory and game over; play sets its own angle.
//
// The veil is not a third full-screen layer: it is laid over the gradient by the gradient's own shader
// and over each particle by the particle shader ("_VeilColor"), which draws the same picture with one
// full-screen pass instead of two.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/FullScreenRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/levels/definitions/ColorGradient.h"

#include <memory>

namespace Brindell::Zintar2::Definitions
{
class CollectibleBackgroundDefinition;
}
namespace Brindell::Zintar2::FrontEnd
{
class MovableControl;
}

namespace Brindell::Zintar2::App
{

class BackgroundManager : public Engine::Component
{
  public:
    static constexpr float TRANSISITON_DURATION = 0.25f;

    // The materials every backdrop shares, made once: the gradient over the whole window, the particles.
    static const std::shared_ptr<const Engine::Material>& GradientMaterial();
    static const std::shared_ptr<const Engine::Material>& ParticleMaterial();

    Engine::ParticleSystem* backgroundParticles = nullptr;
    // The particles draw themselves; their values go through this component's reused block.
    Engine::ParticleSystem* backgroundParticlesRenderer = nullptr;
    Engine::FullScreenRenderer* backgroundImage = nullptr;
    // The veil's colour on screen (see the file's comment).
    Engine::Color backgroundVeilImage = Engine::Color::Clear();
    FrontEnd::MovableControl* victoryControl = nullptr;
    const Definitions::CollectibleBackgroundDefinition* defaultBackgroundDefinition = nullptr;
    Definitions::ColorGradient defaultGradient;
    Engine::Color defaultParticleColor{1.0f, 1.0f, 1.0f, 0.35f};
    Engine::Color defaultVeilColor = Engine::Color::Clear();
    float defaultGradientAngle = 156.0f;
    float defaultGradientStartPercent = 0.25f;
    float defaultGradientEndPercent = 1.0f;
    float backgroundParticleNormalPowerRateOverTime = 10.0f;
    float backgroundParticleLowPowerRateOverTime = 2.0f;
    float inGameGradientAngle = 136.0f;
    float inGameGradientStartPercent = 0.3f;
    float inGameGradientEndPercent = 0.8f;

    // A whole backdrop under _parent (or at the root of the active scene): the gradient image with its
    // material, the particles and the authored defaults; awake and started on the next frame.
    static BackgroundManager* Build(Engine::GameObject* _parent = nullptr);
    // The one backdrop, or null (logged) when there is none.
    static BackgroundManager* Instance();
    static bool HasInstance() { return instance != nullptr; }

    void ChangeVeil(const Engine::Color& _veilColor, float _transitionDuration);
    // Null means the default background.
    void ChangeParticle(const Definitions::CollectibleBackgroundDefinition* _newBackgroundDefinition);
    void ChangeParticleColor(const Engine::Color& _endColor, float _transitionDuration);
    void ChangeGradient(const Definitions::ColorGradient& _endGradient, float _transitionDuration,
                        bool _isInGame);
    void ResetToDefaultAnimated();
    void ResetToDefaultInstant();
    // A random background, particle tint and gradient: for the developer test controller.
    void RandomizeBackground();
    void OnVictoryBackgroundShownCallback();
    void OnVictoryBackgroundHiddenCallback();

    const Definitions::CollectibleBackgroundDefinition* CurrentBackgroundDefinition() const
    {
        return currentBackgroundDefinition;
    }
    const Definitions::ColorGradient& CurrentGradient() const { return currentBackgroundGradient; }
    float CurrentGradientAngle() const { return currentGradientAngle; }
    float CurrentGradientStartPercent() const { return currentGradientStartPercent; }
    float CurrentGradientEndPercent() const { return currentGradientEndPercent; }
    const Engine::Color& CurrentParticleColor() const { return currentParticleColor; }
    const Engine::Color& PreviousParticleColor() const { return previousParticleColor; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void WriteGradient();
    void WriteParticleColor();
    void WriteVeil();
    void SetLowPowerMode(bool _lowPower);

    static inline BackgroundManager* instance = nullptr;

    const Definitions::CollectibleBackgroundDefinition* currentBackgroundDefinition = nullptr;
    Definitions::ColorGradient previousBackgroundGradient;
    Definitions::ColorGradient currentBackgroundGradient;
    float currentGradientAngle = 156.0f;
    float currentGradientStartPercent = 0.25f;
    float currentGradientEndPercent = 1.0f;
    float previousGradientAngle = 156.0f;
    float previousGradientStartPercent = 0.25f;
    float previousGradientEndPercent = 1.0f;
    Engine::Color previousParticleColor = Engine::Color::White();
    Engine::Color currentParticleColor = Engine::Color::White();
    Engine::MaterialPropertyBlock particlesPropertyblock;
    Engine::MaterialPropertyBlock gradientValues;
    Engine::Tween gradientTween;
    Engine::Tween particleColorTween;
    Engine::Tween veilTween;
    std::uint64_t lowPowerSubscription = 0;
};

} // namespace Brindell::Zintar2::App
