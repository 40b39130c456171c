// Per-platform animation controller of a scene object's animator. A controller is handed over only
// when it differs from the animator's own, so an overrider applied every frame never restarts the
// animator's parameters.
#pragma once

#include "brindell/Platforms/Runtime/OverridableEngineObjectPropertyTypes.h"
#include "brindell/UI/Runtime/Overriders/AbstractOverrider.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace Brindell::UI::Overriders
{

class AnimatorOverrider : public AbstractOverrider<Engine::Animator, Engine::Component>
{
  public:
    bool controlAnimatorController = false;
    Platforms::OverridableAnimatorControllerProperty animatorController;

    void Reset() override
    {
        const Engine::Animator* target = OverridedComponent();
        animatorController = Platforms::OverridableAnimatorControllerProperty(
            target != nullptr ? target->GetController() : nullptr);
    }

  protected:
    void ApplySpecifics() override
    {
        Engine::Animator* target = OverridedComponent();
        if (target == nullptr || !controlAnimatorController)
            return;
        const auto& controller = animatorController.Value();
        if (target->GetController() != controller)
            target->SetController(controller);
    }
    Engine::Animator* FindTargetOnSameObject() override { return GetComponent<Engine::Animator>(); }
};

} // namespace Brindell::UI::Overriders
