// Moves the character's parts: a run that swings the legs and arms and bobs the body, at the animation
// controller's speed and in the direction of its "Forward" parameter (negative runs backwards), and an
// idle breath when "Forward" is 0. The parts turn about their joints.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/ClonableComponent.h"
#include "engine/scene/GameObject.h"

namespace Brindell::Zintar2::Character
{

class CharacterRig : public Engine::ClonableComponent<CharacterRig>
{
  public:
    // Each part's joint (null when the model lacks it).
    Engine::GameObject* body = nullptr;
    Engine::GameObject* head = nullptr;
    Engine::GameObject* leftLeg = nullptr;
    Engine::GameObject* rightLeg = nullptr;
    Engine::GameObject* leftArm = nullptr;
    Engine::GameObject* rightArm = nullptr;
    Engine::Animator* animator = nullptr;
    // Strides a second at playback speed 1, and the swing of the limbs at full run.
    float stridesPerSecond = 2.4f;
    float legSwingDegrees = 38.0f;
    float armSwingDegrees = 48.0f;

    // The phase of the run, in radians (for tests).
    float Phase() const { return phase; }
    // Poses the parts for a run of that amount (-1 to 1) at that phase, and the idle breath at _time.
    void Pose(float _forward, float _phase, float _time);

    void RemapReferences(const Engine::CloneMap& _clones) override;

  protected:
    void Update() override;

  private:
    float phase = 0.0f;
    float smoothedForward = 0.0f;
    float idleTime = 0.0f;
};

} // namespace Brindell::Zintar2::Character
