// Countdowns and particle watches of self-removing effects. A visual effect that is missing is
// treated as having no live particle, so the object still goes after the wait.
#include "brindell/GameObjects/Runtime/AutoDestroy.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/GameObjects/Runtime-Extensions/GameObjectExtensions.h"
#include "engine/core/Time.h"
#include "engine/routines/WaitForSeconds.h"

#include <algorithm>

namespace Brindell::GameObjects
{

// Starts a countdown or a per-frame watch when the component is enabled, and both end in Remove.
// OnEnable drops old state and chooses by method: a delay or a particle system's duration goes
// through StartRemoval, while the visual effect case is left to LateUpdate. deathCoroutine and
// zeroParticleAt hold the wait in progress, and ClearState resets both on enable and on disable,
// so a reused object starts afresh.
float AutoDestroy::CurrentNoAliveParticleDuration() const
{
    return zeroParticleAt ? static_cast<float>(Engine::Time::time) - *zeroParticleAt : 0.0f;
}

std::unique_ptr<Engine::Component> AutoDestroy::Clone() const
{
    // The countdown fields are left out, so the copy has no removal pending. Its references still
    // name the original's effects until RemapReferences resolves them.
    auto copy = std::make_unique<AutoDestroy>();
    copy->SetEnabled(IsEnabled());
    copy->method = method;
    copy->destructionType = destructionType;
    copy->destructionDelay = destructionDelay;
    copy->referenceParticleSystem = referenceParticleSystem;
    copy->referenceVisualEffect = referenceVisualEffect;
    copy->noAliveParticleDuration = noAliveParticleDuration;
    return copy;
}

void AutoDestroy::RemapReferences(const Engine::CloneMap& _map)
{
    referenceParticleSystem = _map.Resolve(referenceParticleSystem.Get());
    referenceVisualEffect = _map.Resolve(referenceVisualEffect.Get());
}

void AutoDestroy::ClearState()
{
    zeroParticleAt.reset();
    if (!deathCoroutine.IsEmpty())
        StopCoroutine(deathCoroutine);
    deathCoroutine = Engine::RoutineHandle();
}

void AutoDestroy::OnEnable()
{
    ClearState();
    switch (method)
    {
    case DestructionStrategy::AfterDelay:
        StartRemoval(destructionDelay);
        break;
    case DestructionStrategy::BasedOnParticleSystemDuration:
        if (!DebugTools::Assert::IsNotNull(
                referenceParticleSystem.Get(),
                "AutoDestroy: Reference particle system should not be null for object {0}",
                GetGameObject().GetName()))
        {
            // Without a particle system there is no duration to wait for, so the object goes at
            // once.
            Remove();
            return;
        }
        StartRemoval(referenceParticleSystem->duration);
        break;
    case DestructionStrategy::BasedOnVisualEffectDuration:
        DebugTools::Assert::IsNotNull(
            referenceVisualEffect.Get(),
            "AutoDestroy: Reference visual effect should not be null for object {0}",
            GetGameObject().GetName());
        break;
    }
}

void AutoDestroy::StartRemoval(float _delay)
{
    // Exactly zero removes within this call; a negative delay such as -2 is raised to 0 and still
    // goes through the routine.
    if (_delay == 0.0f)
    {
        Remove();
        return;
    }
    deathCoroutine = StartCoroutine(RemoveAfter(std::max(_delay, 0.0f)));
}

Engine::Routine AutoDestroy::RemoveAfter(float _seconds)
{
    co_await Engine::WaitForSeconds(_seconds);
    // Emptied before Remove, so that a ClearState reached from there does not stop the routine
    // that is still running.
    deathCoroutine = Engine::RoutineHandle();
    Remove();
}

void AutoDestroy::OnDisable()
{
    ClearState();
}

void AutoDestroy::LateUpdate()
{
    if (!IsVisualEffectDependent())
        return;
    const Engine::VisualEffect* effect = referenceVisualEffect.Get();
    if (effect != nullptr && effect->AliveParticleCount() > 0)
    {
        zeroParticleAt.reset();
        return;
    }
    // The first frame without live particles only notes the time. Noted at 5.0 with a duration of
    // 1, removal comes in the first late update at 6.0 or later; a live particle in between
    // restarts the wait.
    if (!zeroParticleAt)
    {
        zeroParticleAt = static_cast<float>(Engine::Time::time);
        return;
    }
    if (CurrentNoAliveParticleDuration() >= noAliveParticleDuration)
        Remove();
}

void AutoDestroy::Remove()
{
    SetEnabled(false);
    if (destructionType == DestructionType::Disable)
        GameObjectExtensions::ExDeactivate(GetGameObject());
    else
        FreePoolInstanceOrDestroy();
}

} // namespace Brindell::GameObjects
