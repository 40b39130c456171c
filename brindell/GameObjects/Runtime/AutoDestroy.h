// Removes a short-lived effect object when its effect is over: after a delay, after its particle
// system's duration, or once its visual effect has shown no live particle for a while. Removal
// deactivates the object or hands it back to the template pool it came from (or destroys it).
#pragma once

#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabPoolComponent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VisualEffect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ObjectRef.h"

#include <optional>

namespace Brindell::GameObjects
{

class AutoDestroy : public Collections::Definitions::PrefabPoolComponent
{
  public:
    enum class DestructionStrategy
    {
        AfterDelay = 0,
        BasedOnParticleSystemDuration = 1,
        BasedOnVisualEffectDuration = 2,
    };
    enum class DestructionType
    {
        Destroy = 0,
        Disable = 1,
    };

    DestructionStrategy method = DestructionStrategy::AfterDelay;
    DestructionType destructionType = DestructionType::Destroy;
    float destructionDelay = 0.0f;
    Engine::ObjectRef<Engine::ParticleSystem> referenceParticleSystem;
    Engine::ObjectRef<Engine::VisualEffect> referenceVisualEffect;
    float noAliveParticleDuration = 1.0f;

    bool IsParticleSystemDependent() const
    {
        return method == DestructionStrategy::BasedOnParticleSystemDuration;
    }
    bool IsVisualEffectDependent() const
    {
        return method == DestructionStrategy::BasedOnVisualEffectDuration;
    }
    bool HasDelay() const { return method == DestructionStrategy::AfterDelay; }
    float CurrentNoAliveParticleDuration() const;

    AutoDestroy() = default;
    // A clone keeps the settings, not the countdown, and watches the clone's own effects.
    std::unique_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& _map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void ClearState();
    void StartRemoval(float _delay);
    Engine::Routine RemoveAfter(float _seconds);
    void Remove();

    Engine::RoutineHandle deathCoroutine;
    std::optional<float> zeroParticleAt;
};

} // namespace Brindell::GameObjects
