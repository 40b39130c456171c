// Fades a picture standing in the scene with its distance from the main camera: opaque up to the near
// distance, down to its least opacity at the far one and beyond.
#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
class Camera;
class MeshRenderer;
} // namespace Engine

namespace Brindell::Zintar2::App
{

class ScreenDistanceFader : public Engine::Component
{
  public:
    Engine::MeshRenderer* spriteRenderer = nullptr;
    float maxDistance = 5.0f;
    float minDistance = 1.0f;
    float maxAlpha = 1.0f;
    float minAlpha = 0.25f;
    const Engine::Camera* mainCamera = nullptr;

    // The object's depth in the camera's view.
    float DistanceFromCamera() const;
    float AlphaAt(float _depth) const;
    // Logs "Distance from Camera: " with the depth (a developer's check).
    void ShowDistanceFromCamera() const;

  protected:
    void LateUpdate() override;
};

} // namespace Brindell::Zintar2::App
