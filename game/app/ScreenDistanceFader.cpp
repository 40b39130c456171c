/*
 * Sets the alpha of a renderer's "_Color" property from its depth in front of the camera, after
 * the frame's updates. Without a renderer or a camera nothing is written.
 */
#include "game/app/ScreenDistanceFader.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Brindell::Zintar2::App
{

float ScreenDistanceFader::DistanceFromCamera() const
{
    if (mainCamera == nullptr)
        return 0.0f;
    // The depth is signed: an object behind the camera gets a negative one, which AlphaAt clamps
    // to the near end.
    return glm::dot(GetTransform().GetPosition() - mainCamera->position, mainCamera->Forward());
}

float ScreenDistanceFader::AlphaAt(float _depth) const
{
    const float span = maxDistance - minDistance;
    // Equal distances would divide by zero, so they give full opacity. With the defaults, depth 3
    // gives t = 0.5 and alpha 0.625.
    const float t = span == 0.0f ? 0.0f : std::clamp((_depth - minDistance) / span, 0.0f, 1.0f);
    return minAlpha + (1.0f - t) * (maxAlpha - minAlpha);
}

void ScreenDistanceFader::ShowDistanceFromCamera() const
{
    Engine::Log::Info("Distance from Camera: " + std::to_string(DistanceFromCamera()));
}

void ScreenDistanceFader::LateUpdate()
{
    if (spriteRenderer == nullptr || mainCamera == nullptr)
        return;
    Engine::MaterialPropertyBlock block;
    // The block is read first so that its other properties and the colour's red, green and blue
    // survive the write.
    spriteRenderer->GetPropertyBlock(block);
    Engine::Color color = block.GetColor("_Color", Engine::Color::White());
    color.a = AlphaAt(DistanceFromCamera());
    block.SetColor("_Color", color);
    spriteRenderer->SetPropertyBlock(block);
}

} // namespace Brindell::Zintar2::App
