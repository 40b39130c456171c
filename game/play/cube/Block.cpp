/*
 * Drives one physics block through two phases: while recording, each physics step appends its
 * world place to a list, and while replaying, that list is reversed and used up from the front.
 * StartRecording opens the first phase, which ends by itself when the block comes to rest.
 * StartReplay makes the block kinematic, so that only the recorded places move it. Starting one
 * phase ends the other, and Reset ends both and drops the path.
 */
#include "game/play/cube/Block.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Brindell::Zintar2::Character
{

// The body and renderer pointers stay null here, as copied ones would make the clone push and
// paint its source. The path and flags start at their defaults too.
Block::Block(const Block& _other)
    : Engine::ClonableComponent<Block>(_other), destroyDistance(_other.destroyDistance),
      epsilon(_other.epsilon)
{
}

Engine::Rigidbody* Block::Body()
{
    if (body == nullptr)
        body = GetComponent<Engine::Rigidbody>();
    return body;
}

Engine::MeshRenderer* Block::Renderer()
{
    if (meshRenderer == nullptr)
        meshRenderer = GetComponent<Engine::MeshRenderer>();
    return meshRenderer;
}

void Block::Reset()
{
    if (Engine::Rigidbody* rigidbody = Body())
    {
        rigidbody->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
        rigidbody->SetKinematic(false);
        rigidbody->SetDetectCollisions(false);
        rigidbody->SetVelocity(glm::vec3(0.0f));
        rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    GetTransform().SetPosition(glm::vec3(0.0f));
    isRecording = false;
    isReplaying = false;
    recordedState.clear();
}

void Block::SetMaterial(const Engine::Material* _material)
{
    if (Engine::MeshRenderer* renderer = Renderer())
        renderer->SetSharedMaterial(_material);
}

void Block::SetPosition(const glm::vec3& _position)
{
    GetTransform().SetPosition(_position);
}

void Block::AddForce(const glm::vec3& _force)
{
    if (Engine::Rigidbody* rigidbody = Body())
        rigidbody->AddImpulse(_force);
}

void Block::StartRecording()
{
    if (Engine::Rigidbody* rigidbody = Body())
        rigidbody->SetDetectCollisions(true);
    TotalFrame = 0;
    TotalTime = 0.0f;
    recordingStartTime = static_cast<float>(Engine::Time::time);
    recordedState.clear();
    // The starting place is forced in first, so it becomes the last one of the reversed path.
    RecordState(true);
    isRecording = true;
    isReplaying = false;
}

void Block::StopRecording()
{
    RecordState(true);
    isRecording = false;
    TotalFrame = static_cast<int>(recordedState.size());
    TotalTime = static_cast<float>(Engine::Time::time) - recordingStartTime;
    SetFrozenAndKinematic();
}

void Block::SetFrozenAndKinematic()
{
    if (Engine::Rigidbody* rigidbody = Body())
    {
        rigidbody->SetKinematic(true);
        rigidbody->SetDetectCollisions(false);
        rigidbody->SetVelocity(glm::vec3(0.0f));
        rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void Block::StartReplay(int _frameCount)
{
    SetFrozenAndKinematic();
    currentFrame = _frameCount;
    // Reversed in place, so a second call without a new recording would play the path forwards.
    std::reverse(recordedState.begin(), recordedState.end());
    isRecording = false;
    isReplaying = true;
}

bool Block::ShouldBeHidden() const
{
    return GetTransform().GetPosition().y < destroyDistance;
}

glm::vec3 Block::DPosition() const
{
    if (recordedState.empty())
        return glm::vec3(1.0f);
    return GetTransform().GetPosition() - recordedState.back().position;
}

bool Block::RecordState(bool _forced)
{
    // Rest is judged by movement alone, not by rotation, and only once six places are recorded, so
    // a block that has barely started is not taken for a still one.
    if (recordedState.size() > 5 && !_forced && glm::length(DPosition()) <= epsilon)
        return false;
    TotalFrame = static_cast<int>(recordedState.size());
    TotalTime = static_cast<float>(Engine::Time::time) - recordingStartTime;
    recordedState.push_back(BlockState{GetTransform().GetPosition(), GetTransform().GetRotation()});
    return true;
}

bool Block::ReplayState()
{
    if (recordedState.empty())
        return false;
    GetTransform().SetPositionAndRotation(recordedState.front().position, recordedState.front().rotation);
    // Holding the first place until the countdown drops to the path's length makes blocks with
    // different paths finish together. With 3 places and a count of 5, steps 1 and 2 keep the
    // front and steps 3 to 5 remove one each.
    if (static_cast<int>(recordedState.size()) >= currentFrame)
        recordedState.erase(recordedState.begin());
    return true;
}

void Block::PhysicsStep()
{
    // A replaying block is exempt, since its reversed path may begin below the limit.
    if (ShouldBeHidden() && !isReplaying)
    {
        GetGameObject().SetActive(false);
        TotalFrame = static_cast<int>(recordedState.size());
        TotalTime = static_cast<float>(Engine::Time::time) - recordingStartTime;
    }
    if (isRecording)
    {
        if (!RecordState(false))
            StopRecording();
    }
    else if (isReplaying)
    {
        if (!ReplayState())
            isReplaying = false;
        --currentFrame;
    }
}

} // namespace Brindell::Zintar2::Character
