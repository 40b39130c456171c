/*
 * Turns one signed run amount into joint rotations, frame by frame. Update reads the amount from
 * the animator, smooths it, advances the stride phase and the idle clock, and hands all three to
 * Pose, which stores nothing and can be called on its own with chosen values. A missing joint or
 * animator is skipped, so a partial model still moves.
 */
#include "game/play/cube/CharacterRig.h"

#include "engine/core/Time.h"
#include "engine/scene/CloneMap.h"
#include "game/play/cube/MainCharacterController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Brindell::Zintar2::Character
{
namespace
{
glm::quat AboutX(float _degrees)
{
    return glm::angleAxis(glm::radians(_degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

glm::quat AboutZ(float _degrees)
{
    return glm::angleAxis(glm::radians(_degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}
} // namespace

// Without this a cloned rig would go on posing the joints of the model it was copied from.
void CharacterRig::RemapReferences(const Engine::CloneMap& _clones)
{
    body = _clones.Resolve(body);
    head = _clones.Resolve(head);
    leftLeg = _clones.Resolve(leftLeg);
    rightLeg = _clones.Resolve(rightLeg);
    leftArm = _clones.Resolve(leftArm);
    rightArm = _clones.Resolve(rightArm);
    animator = _clones.Resolve(animator);
}

void CharacterRig::Update()
{
    const float forward =
        animator != nullptr ? animator->GetFloat(MainCharacterController::FORWARD_PARAMETER) : 0.0f;
    const float speed = animator != nullptr ? animator->speed : 1.0f;
    const float delta = Engine::Time::deltaTime;
    // The run eases in and out instead of snapping between poses.
    smoothedForward += (forward - smoothedForward) * std::min(1.0f, delta * 14.0f);
    // The smoothed amount scales the stride rate, so the legs slow down as the run fades, and a
    // negative amount walks the phase backwards.
    phase += delta * glm::two_pi<float>() * stridesPerSecond * speed * smoothedForward;
    // Wrapping on whole turns keeps the float small without a visible jump, since sin and cos
    // repeat every turn.
    phase = std::fmod(phase, glm::two_pi<float>() * 64.0f);
    idleTime += delta;
    Pose(smoothedForward, phase, idleTime);
}

void CharacterRig::Pose(float _forward, float _phase, float _time)
{
    // The size of the run sets how far the limbs swing; its sign acts through the phase and the
    // lean. At run 1 and sin 1 the left leg stands at 38 degrees, the right at -38.
    const float run = std::clamp(std::abs(_forward), 0.0f, 1.0f);
    const float swing = std::sin(_phase);
    const float breath = std::sin(_time * 2.2f) * (1.0f - run);
    if (leftLeg != nullptr)
        leftLeg->GetTransform().SetLocalRotation(AboutX(swing * legSwingDegrees * run));
    if (rightLeg != nullptr)
        rightLeg->GetTransform().SetLocalRotation(AboutX(-swing * legSwingDegrees * run));
    // Arms swing against the legs and hang a little away from the body.
    if (leftArm != nullptr)
        leftArm->GetTransform().SetLocalRotation(AboutX(-swing * armSwingDegrees * run) *
                                                 AboutZ(8.0f + breath * 3.0f));
    if (rightArm != nullptr)
        rightArm->GetTransform().SetLocalRotation(AboutX(swing * armSwingDegrees * run) *
                                                  AboutZ(-8.0f - breath * 3.0f));
    if (body != nullptr)
    {
        // Two bobs a stride, a lean into the run, a slow breath at rest.
        const float bob = std::abs(std::cos(_phase)) * 0.022f * run + breath * 0.004f;
        body->GetTransform().SetLocalPosition(glm::vec3(0.0f, bob, 0.0f));
        body->GetTransform().SetLocalRotation(AboutX(9.0f * _forward) * AboutZ(swing * 3.0f * run));
    }
    if (head != nullptr)
        head->GetTransform().SetLocalRotation(AboutX(-4.0f * _forward + breath * 1.5f));
}

} // namespace Brindell::Zintar2::Character
