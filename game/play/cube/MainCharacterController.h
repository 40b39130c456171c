// The character model's animation controls: one "Forward" parameter between -1 (running backwards)
// and 1 (running forwards), 0 standing. The walks of the game cube drive it.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ClonableComponent.h"

namespace Brindell::Zintar2::Character
{

class MainCharacterController : public Engine::ClonableComponent<MainCharacterController>
{
  public:
    static constexpr const char* FORWARD_PARAMETER = "Forward";

    // Found on the model when not given.
    Engine::Animator* animator = nullptr;
    // Playback speed while running.
    float speed = 1.5f;
    Engine::MeshRenderer* character = nullptr;

    // The material the death blocks take, so that they look like the character; null without a mesh.
    const Engine::Material* CharacterMaterial() const;

    void SetToIdle();
    void Run(float _speedAmount);

    void RemapReferences(const Engine::CloneMap& _clones) override;

  protected:
    void Awake() override;

  private:
    Engine::Animator* Controller();
};

} // namespace Brindell::Zintar2::Character
