/*
 * Keeps the backdrop's present values and pushes them into the property blocks of one gradient
 * renderer and one particle system. A change of gradient, tint or veil either takes effect at once
 * or runs a tween, and each step ends in a Write method that copies the values to the renderers.
 * Gradient and tint keep a previous value beside the current one, from which their next transition
 * starts; the veil starts from its colour on screen. Awake already writes the defaults through the
 * renderer fields, so Build fills these before it activates the object.
 */
#include "game/app/BackgroundManager.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/app/collectibles/CollectibleLooks.h"
#include "game/frontend/MovableControl.h"
#include "game/levels/definitions/CollectibleDatabase.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>
#include <array>

namespace Brindell::Zintar2::App
{
namespace
{
using Definitions::CollectibleBackgroundDefinition;
using Definitions::ColorGradient;

// Blends each channel, alpha included, in a straight line. _t is not clamped here, so the tween
// callbacks clamp it first.
Engine::Color Mix(const Engine::Color& _from, const Engine::Color& _to, float _t)
{
    return {_from.r + (_to.r - _from.r) * _t, _from.g + (_to.g - _from.g) * _t,
            _from.b + (_to.b - _from.b) * _t, _from.a + (_to.a - _from.a) * _t};
}

// Places the two colours at times 0 and 1, in the order WriteGradient reads them: key 0 is the
// start colour, key 1 the end colour.
ColorGradient TwoKeys(const Engine::Color& _start, const Engine::Color& _end)
{
    ColorGradient gradient;
    gradient.colorKeys = {{0.0f, _start}, {1.0f, _end}};
    return gradient;
}

// The authored default: a clear sky blue sinking into a deep night blue.
ColorGradient DefaultGradient()
{
    return TwoKeys({0.36f, 0.66f, 0.93f, 1.0f}, {0.10f, 0.13f, 0.33f, 1.0f});
}

// Prefers the first background that is unlocked at the start and otherwise falls back to the first
// background of all, in the database's own order. The result is null when the database is absent
// or holds no background.
const CollectibleBackgroundDefinition* DefaultBackground()
{
    using Collections::Definitions::GameConfig;
    const auto* database =
        GameConfig::GetDatabase<Definitions::CollectibleDatabase>(Definitions::DatabaseIds::COLLECTIBLES);
    if (database == nullptr)
        return nullptr;
    const CollectibleBackgroundDefinition* first = nullptr;
    for (const auto& [id, definition] : *database)
        if (const auto* background = dynamic_cast<const CollectibleBackgroundDefinition*>(definition))
        {
            // An unlocked background ends the search even when an earlier, locked one is already
            // held in first.
            if (background->UnlockedAtStart())
                return background;
            if (first == nullptr)
                first = background;
        }
    return first;
}
} // namespace

const std::shared_ptr<const Engine::Material>& BackgroundManager::GradientMaterial()
{
    static const std::shared_ptr<const Engine::Material> material = []
    {
        auto gradient = std::make_shared<Engine::Material>("Gradient", "BackgroundGradient");
        // The shared material starts with a clear veil. It is const once made, so what differs per
        // backdrop goes through property blocks, not through the material.
        gradient->SetColor("_VeilColor", Engine::Color::Clear());
        return std::shared_ptr<const Engine::Material>(std::move(gradient));
    }();
    return material;
}

const std::shared_ptr<const Engine::Material>& BackgroundManager::ParticleMaterial()
{
    static const std::shared_ptr<const Engine::Material> material = []
    {
        auto particles = std::make_shared<Engine::Material>("Particle", "BackgroundParticles");
        particles->transparent = true;
        particles->doubleSided = true;
        particles->SetColor("_VeilColor", Engine::Color::Clear());
        return std::shared_ptr<const Engine::Material>(std::move(particles));
    }();
    return material;
}

BackgroundManager* BackgroundManager::Build(Engine::GameObject* _parent)
{
    Engine::GameObject* object = Engine::GameObject::Create("Background", _parent);
    if (object == nullptr)
        return nullptr;
    // Awake uses the renderers and default values assigned further down, so the object stays
    // inactive until they are in place.
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::FullScreenRenderer>();
    // The gradient sorts at -100 and the particles at -90, which puts the particles over the
    // gradient and leaves room between them.
    image->sortingOrder = -100;
    image->SetSharedMaterial(GradientMaterial());
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    particles->space = Engine::ParticleSystem::Space::Screen;
    particles->sortingOrder = -90;
    particles->looping = true;
    particles->duration = 5.0f;
    // The same rate as the default of backgroundParticleNormalPowerRateOverTime, to which
    // SetLowPowerMode returns; change both together.
    particles->rateOverTime = 10.0f;
    // Leaves headroom: 10 particles a second living at most 14 seconds make about 140 alive at
    // once.
    particles->maxParticles = 200;
    particles->lifetime = {9.0f, 14.0f};
    particles->speed = {0.012f, 0.035f};
    particles->size = {0.012f, 0.042f};
    particles->spin = {-25.0f, 25.0f};
    particles->boxCentre = {0.5f, 0.45f, 0.0f};
    particles->boxSize = {1.1f, 1.1f, 0.0f};
    particles->direction = {0.0f, 1.0f, 0.0f};
    particles->spreadDegrees = 25.0f;
    particles->swayAmplitude = 0.012f;
    particles->swayFrequency = 0.15f;
    particles->fadeIn = 0.15f;
    particles->fadeOut = 0.35f;
    particles->useUnscaledTime = true;
    // Close to the lifetime of 9 to 14 seconds, so that the screen is already filled when the
    // backdrop first appears.
    particles->prewarmSeconds = 12.0f;
    particles->SetSharedMaterial(ParticleMaterial());
    auto* manager = object->AddComponent<BackgroundManager>();
    manager->backgroundImage = image;
    // Both fields point at the same particle system: one is used for the emission rate, the other
    // for the property block and start colour.
    manager->backgroundParticles = particles;
    manager->backgroundParticlesRenderer = particles;
    manager->defaultGradient = DefaultGradient();
    manager->defaultBackgroundDefinition = DefaultBackground();
    // Activated last, once the manager can reset itself to complete defaults.
    object->SetActive(true);
    return manager;
}

// Logs an error on each call while there is no backdrop; HasInstance tests for one without
// logging.
BackgroundManager* BackgroundManager::Instance()
{
    if (instance == nullptr)
        Engine::Log::Error("No instance of BackgroundManager");
    return instance;
}

void BackgroundManager::Awake()
{
    // A second backdrop does not take the place of the first: it logs and leaves the instance
    // pointer alone.
    if (instance != nullptr && instance != this)
    {
        Engine::Log::Error("Can't have multiple instances of BackgroundManager");
        return;
    }
    instance = this;
    // The backdrop is on screen from the first frame, before Start runs.
    ResetToDefaultInstant();
}

void BackgroundManager::Start()
{
    // Build assigns no victoryControl, so this and the two victory callbacks do nothing until one
    // is set.
    if (victoryControl != nullptr)
        victoryControl->Hide(0.0f, true);
    // Written a second time so that default values assigned after Awake also reach the screen.
    ResetToDefaultInstant();
    // The handler holds this component's pointer, so the subscription has to end in OnDestroy.
    lowPowerSubscription = Platforms::FPSProfiler::OnLowPowerModeChanged().Subscribe(
        [this](bool _lowPower) { SetLowPowerMode(_lowPower); });
}

void BackgroundManager::OnDestroy()
{
    // Zero means that Start never subscribed, as when the object is destroyed before its first
    // frame.
    if (lowPowerSubscription != 0)
        Platforms::FPSProfiler::OnLowPowerModeChanged().Unsubscribe(lowPowerSubscription);
    // Only the registered backdrop clears the pointer; destroying a rejected second one leaves the
    // first reachable.
    if (instance == this)
        instance = nullptr;
}

void BackgroundManager::SetLowPowerMode(bool _lowPower)
{
    if (backgroundParticles != nullptr)
        backgroundParticles->rateOverTime =
            _lowPower ? backgroundParticleLowPowerRateOverTime : backgroundParticleNormalPowerRateOverTime;
}

// Sets the previous values along with the current ones, so that the next transition starts from
// the defaults and not from an older look.
void BackgroundManager::ResetToDefaultInstant()
{
    ChangeParticle(defaultBackgroundDefinition);
    previousBackgroundGradient = defaultGradient;
    currentBackgroundGradient = defaultGradient;
    currentGradientAngle = previousGradientAngle = defaultGradientAngle;
    currentGradientStartPercent = previousGradientStartPercent = defaultGradientStartPercent;
    currentGradientEndPercent = previousGradientEndPercent = defaultGradientEndPercent;
    WriteGradient();
    currentParticleColor = previousParticleColor = defaultParticleColor;
    WriteParticleColor();
    // A duration of zero also ends a veil fade still under way, since ChangeVeil kills its tween
    // first.
    ChangeVeil(defaultVeilColor, 0.0f);
}

// Only the particle texture switches at once; gradient, tint and veil blend over
// TRANSISITON_DURATION. The gradient takes the default angle and percents, not the in-game ones.
void BackgroundManager::ResetToDefaultAnimated()
{
    ChangeParticle(defaultBackgroundDefinition);
    ChangeGradient(defaultGradient, TRANSISITON_DURATION, false);
    ChangeParticleColor(defaultParticleColor, TRANSISITON_DURATION);
    ChangeVeil(defaultVeilColor, TRANSISITON_DURATION);
}

void BackgroundManager::ChangeVeil(const Engine::Color& _veilColor, float _transitionDuration)
{
    // Stops the older fade before anything is written; otherwise two tweens would write the same
    // colour in turn.
    veilTween.Kill();
    if (_transitionDuration <= 0.0f)
    {
        backgroundVeilImage = _veilColor;
        WriteVeil();
        return;
    }
    // The tween reads its starting colour from backgroundVeilImage, so a fade that interrupts
    // another carries on from the colour on screen without a jump.
    veilTween = Engine::Tweens::To<Engine::Color>([this] { return backgroundVeilImage; },
                                                  [this](Engine::Color _color)
                                                  {
                                                      backgroundVeilImage = _color;
                                                      WriteVeil();
                                                  },
                                                  _veilColor, _transitionDuration);
    // Ties the tween to this component, whose pointer both callbacks hold.
    veilTween.SetLink(this);
}

void BackgroundManager::ChangeParticle(const CollectibleBackgroundDefinition* _newBackgroundDefinition)
{
    // The result can still be null when no default background was found, and ParticleSprite is
    // then called with null.
    currentBackgroundDefinition =
        _newBackgroundDefinition != nullptr ? _newBackgroundDefinition : defaultBackgroundDefinition;
    if (backgroundParticlesRenderer == nullptr)
        return;
    const std::string sprite = CollectibleLooks::ParticleSprite(currentBackgroundDefinition);
    // The block is read back before the texture is set, because the same block also carries the
    // tint and the veil written by the other methods.
    backgroundParticlesRenderer->GetPropertyBlock(particlesPropertyblock);
    particlesPropertyblock.SetTexture("_BaseMap", Engine::UI::SpriteLibrary::Get(sprite).texture);
    backgroundParticlesRenderer->SetPropertyBlock(particlesPropertyblock);
}

// Blends from previousParticleColor, the last colour that was fully reached. From the default
// alpha 0.35 to a target alpha of 0.5, the half-way step writes 0.425.
void BackgroundManager::ChangeParticleColor(const Engine::Color& _endColor, float _transitionDuration)
{
    particleColorTween.Kill();
    const Engine::Color from = previousParticleColor;
    // Captures the target by value, since the caller's reference may be gone when the tween
    // completes. It writes the exact end colour and makes it the start of the next transition,
    // both for an instant change and at the end of a tween.
    const auto finish = [this, _endColor]
    {
        currentParticleColor = previousParticleColor = _endColor;
        WriteParticleColor();
    };
    if (_transitionDuration <= 0.0f)
    {
        finish();
        return;
    }
    particleColorTween = Engine::Tweens::Float(0.0f, 1.0f, _transitionDuration,
                                               [this, from, _endColor](float _t)
                                               {
                                                   // Clamped so that a tween value outside 0 to 1
                                                   // cannot push the colour past either end.
                                                   currentParticleColor =
                                                       Mix(from, _endColor, std::clamp(_t, 0.0f, 1.0f));
                                                   WriteParticleColor();
                                               });
    particleColorTween.SetLink(this).OnComplete(finish);
}

// Blends colours, angle and percents together from the last settled gradient. _isInGame chooses
// the target angle and percents: with the default fields, going from menu to play turns 156
// degrees to 136 and moves the percents from 0.25 and 1.0 to 0.3 and 0.8, so the half-way step
// writes 146, 0.275 and 0.9.
void BackgroundManager::ChangeGradient(const ColorGradient& _endGradient, float _transitionDuration,
                                       bool _isInGame)
{
    gradientTween.Kill();
    const float angle = _isInGame ? inGameGradientAngle : defaultGradientAngle;
    const float start = _isInGame ? inGameGradientStartPercent : defaultGradientStartPercent;
    const float end = _isInGame ? inGameGradientEndPercent : defaultGradientEndPercent;
    // Copies the whole target, so its number of keys takes over here, whatever number the blend
    // worked with. Setting the previous values as well lets the next transition start from this
    // gradient.
    const auto finish = [this, _endGradient, angle, start, end]
    {
        previousBackgroundGradient = currentBackgroundGradient = _endGradient;
        currentGradientAngle = previousGradientAngle = angle;
        currentGradientStartPercent = previousGradientStartPercent = start;
        currentGradientEndPercent = previousGradientEndPercent = end;
        WriteGradient();
    };
    if (_transitionDuration <= 0.0f)
    {
        finish();
        return;
    }
    gradientTween = Engine::Tweens::Float(
        0.0f, 1.0f, _transitionDuration,
        [this, _endGradient, angle, start, end](float _value)
        {
            const float t = std::clamp(_value, 0.0f, 1.0f);
            // Key by key, as many as the gradient it starts from has.
            currentBackgroundGradient = previousBackgroundGradient;
            for (std::size_t i = 0; i < currentBackgroundGradient.colorKeys.size(); ++i)
            {
                const auto& from = previousBackgroundGradient.colorKeys[i];
                // A key with no counterpart in the target blends towards itself and so stays as it
                // is until finish replaces the gradient. Extra keys of the target likewise appear
                // only then.
                const auto& to = i < _endGradient.colorKeys.size() ? _endGradient.colorKeys[i] : from;
                currentBackgroundGradient.colorKeys[i].color = Mix(from.color, to.color, t);
                currentBackgroundGradient.colorKeys[i].time = from.time + (to.time - from.time) * t;
            }
            for (std::size_t i = 0; i < currentBackgroundGradient.alphaKeys.size(); ++i)
            {
                const auto& from = previousBackgroundGradient.alphaKeys[i];
                const auto& to = i < _endGradient.alphaKeys.size() ? _endGradient.alphaKeys[i] : from;
                currentBackgroundGradient.alphaKeys[i].alpha = from.alpha + (to.alpha - from.alpha) * t;
                currentBackgroundGradient.alphaKeys[i].time = from.time + (to.time - from.time) * t;
            }
            // A plain blend of the two numbers, not the shorter way round: from 350 to 10 degrees
            // it would pass through 180.
            currentGradientAngle = previousGradientAngle + (angle - previousGradientAngle) * t;
            currentGradientStartPercent =
                previousGradientStartPercent + (start - previousGradientStartPercent) * t;
            currentGradientEndPercent = previousGradientEndPercent + (end - previousGradientEndPercent) * t;
            WriteGradient();
        });
    gradientTween.SetLink(this).OnComplete(finish);
}

// Without settings, or when the filter yields no background, the pointer stays null and
// ChangeParticle takes the default. Tint and gradient are drawn separately from the engine's own
// random generator.
void BackgroundManager::RandomizeBackground()
{
    const CollectibleBackgroundDefinition* background = nullptr;
    if (auto* settings = Settings::GlobalSettingsManager::Configuration())
        background = dynamic_cast<const CollectibleBackgroundDefinition*>(
            Collections::Definitions::GameConfig::GetDefinitionFromFilter<Definitions::CollectibleDefinition>(
                Definitions::DatabaseIds::COLLECTIBLES, "type=Background",
                // A child taken whatever the draws before it: the generator asserts no count.
                settings->CreateChildRandomizer(-1)));
    ChangeParticle(background);
    static const std::array<Engine::Color, 6> colors = {
        Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, Engine::Color{0.0f, 0.0f, 1.0f, 1.0f},
        Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, Engine::Color{1.0f, 0.0f, 0.0f, 1.0f},
        Engine::Color{1.0f, 0.0f, 1.0f, 1.0f}, Engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}};
    // The upper bound is the array size, so Range has to exclude it: valid indexes are 0 to 5.
    const auto draw = []
    { return colors[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(colors.size())))]; };
    Engine::Color particle = draw();
    // The listed colours are opaque; the tint is made half transparent so that the gradient shows
    // through the particles.
    particle.a = 0.5f;
    ChangeParticleColor(particle, TRANSISITON_DURATION);
    // The two draws are independent and may give the same colour, which makes a backdrop of one
    // plain colour.
    const Engine::Color first = draw();
    const Engine::Color second = draw();
    ColorGradient gradient = TwoKeys(first, second);
    gradient.alphaKeys = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    ChangeGradient(gradient, TRANSISITON_DURATION, false);
}

void BackgroundManager::OnVictoryBackgroundShownCallback()
{
    if (victoryControl != nullptr)
        victoryControl->Show(0.0f, false);
}

void BackgroundManager::OnVictoryBackgroundHiddenCallback()
{
    if (victoryControl != nullptr)
        victoryControl->Hide(0.0f, false);
}

// Only the colours of the first two keys reach the shader; key times, alpha keys and later keys do
// not. With no keys both ends are white, and with one key both ends take its colour.
void BackgroundManager::WriteGradient()
{
    if (backgroundImage == nullptr)
        return;
    const auto& keys = currentBackgroundGradient.colorKeys;
    const Engine::Color startColor = keys.empty() ? Engine::Color::White() : keys[0].color;
    const Engine::Color endColor = keys.size() < 2 ? startColor : keys[1].color;
    // Reads the block back first to keep the veil colour that WriteVeil puts in it.
    backgroundImage->GetPropertyBlock(gradientValues);
    gradientValues.SetColor("_StartColor", startColor);
    gradientValues.SetColor("_EndColor", endColor);
    gradientValues.SetFloat("_Angle", currentGradientAngle);
    gradientValues.SetFloat("_StartPercent", currentGradientStartPercent);
    gradientValues.SetFloat("_EndPercent", currentGradientEndPercent);
    backgroundImage->SetPropertyBlock(gradientValues);
}

void BackgroundManager::WriteParticleColor()
{
    if (backgroundParticlesRenderer == nullptr)
        return;
    // The tint comes from the shader, not from the particles.
    backgroundParticlesRenderer->startColor = Engine::Color::White();
    // Texture and veil share this block with the tint, so it is read back before the tint is set.
    backgroundParticlesRenderer->GetPropertyBlock(particlesPropertyblock);
    particlesPropertyblock.SetColor("_BaseColor", currentParticleColor);
    backgroundParticlesRenderer->SetPropertyBlock(particlesPropertyblock);
}

// Gradient and particles each get the veil in their own block and are checked separately, so the
// veil still works when only one of them is present.
void BackgroundManager::WriteVeil()
{
    if (backgroundImage != nullptr)
    {
        backgroundImage->GetPropertyBlock(gradientValues);
        gradientValues.SetColor("_VeilColor", backgroundVeilImage);
        backgroundImage->SetPropertyBlock(gradientValues);
    }
    if (backgroundParticlesRenderer != nullptr)
    {
        backgroundParticlesRenderer->GetPropertyBlock(particlesPropertyblock);
        particlesPropertyblock.SetColor("_VeilColor", backgroundVeilImage);
        backgroundParticlesRenderer->SetPropertyBlock(particlesPropertyblock);
    }
}

} // namespace Brindell::Zintar2::App
