/*
 * Drives the model's animator through its playback speed and the Forward parameter, and looks for
 * the animator and the mesh among the children when they are not given. SetToIdle and Run both
 * fetch the animator through Controller and do nothing while it is missing or not yet initialized.
 */
#include "game/play/cube/MainCharacterController.h"

#include "engine/scene/CloneMap.h"

namespace Brindell::Zintar2::Character
{

void MainCharacterController::Awake()
{
    Controller();
    if (character == nullptr)
        character = GetComponentInChildren<Engine::MeshRenderer>(true);
}

void MainCharacterController::RemapReferences(const Engine::CloneMap& _clones)
{
    animator = _clones.Resolve(animator);
    character = _clones.Resolve(character);
}

Engine::Animator* MainCharacterController::Controller()
{
    if (animator == nullptr)
        animator = GetComponentInChildren<Engine::Animator>(true);
    return animator;
}

const Engine::Material* MainCharacterController::CharacterMaterial() const
{
    return character != nullptr ? character->GetSharedMaterial() : nullptr;
}

void MainCharacterController::SetToIdle()
{
    Engine::Animator* controller = Controller();
    if (controller == nullptr || !controller->IsInitialized())
        return;
    // Run leaves its own speed, 1.5 by default, on the animator; without this the standing pose
    // would play that fast too.
    controller->speed = 1.0f;
    controller->SetFloat(FORWARD_PARAMETER, 0.0f);
}

void MainCharacterController::Run(float _speedAmount)
{
    Engine::Animator* controller = Controller();
    if (controller == nullptr || !controller->IsInitialized())
        return;
    controller->speed = speed;
    controller->SetFloat(FORWARD_PARAMETER, _speedAmount);
}

} // namespace Brindell::Zintar2::Character
