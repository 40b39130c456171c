// One block of the character's death: it flies under physics while recording its path step by step,
// and replays the path backwards on a continue, so that every block gathers back where the
// character stood.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ClonableComponent.h"
#include "game/play/cube/BlockState.h"

#include <vector>

namespace Brindell::Zintar2::Character
{

class Block : public Engine::ClonableComponent<Block>
{
  public:
    Block() = default;
    // A copy finds its own body and renderer on its object.
    Block(const Block& _other);

    float destroyDistance = -10.0f;
    float epsilon = 0.001f;
    bool isRecording = false;
    bool isReplaying = false;
    std::vector<BlockState> recordedState;
    int currentFrame = 0;
    int TotalFrame = 0;
    float TotalTime = 0.0f;
    float recordingStartTime = 0.0f;

    void Reset();
    void SetMaterial(const Engine::Material* _material);
    void SetPosition(const glm::vec3& _position);
    void AddForce(const glm::vec3& _force);
    void StartRecording();
    void StopRecording();
    void SetFrozenAndKinematic();
    void StartReplay(int _frameCount);
    void StopReplay() { isReplaying = false; }

    bool ShouldBeHidden() const;
    // World position minus the last recorded one; (1, 1, 1) when nothing is recorded.
    glm::vec3 DPosition() const;

    // Appends the block's place; refused (false) once it has come to rest, unless forced.
    bool RecordState(bool _forced);
    // Moves the block to the next place of the reversed path; false when there was none.
    bool ReplayState();
    // What the block does at each physics step while it is switched on.
    void PhysicsStep();

    Engine::Rigidbody* Body();
    Engine::MeshRenderer* Renderer();

  protected:
    void FixedUpdate() override { PhysicsStep(); }

  private:
    Engine::Rigidbody* body = nullptr;
    Engine::MeshRenderer* meshRenderer = nullptr;
};

} // namespace Brindell::Zintar2::Character
