/*
 * Draws the scene and its labels, passing them through the rewind shader when the weight asks for
 * it. DrawScene sets camera and light, then brackets the drawing with Begin and End.
 */
#include "game/app/RewindFilter.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

// Made on the first call and then shared by every caller.
const Engine::Material& RewindFilter::Material()
{
    static const Engine::Material material("Rewind", "RewindFilter");
    return material;
}

// A false result means nothing was redirected, and End must not be called.
bool RewindFilter::Begin(Engine::Renderer& _renderer, const Engine::Camera& _camera, float _weight)
{
    if (_weight < MINIMUM_WEIGHT)
        return false;
    _renderer.BeginPostProcess();
    // The off-screen picture starts as the window did.
    Engine::Camera clearing = _camera;
    clearing.clearColor = true;
    clearing.clearDepth = true;
    _renderer.SetCamera(clearing);
    return true;
}

void RewindFilter::End(Engine::Renderer& _renderer, float _weight)
{
    Engine::MaterialPropertyBlock values;
    // A weight above 1 reaches the shader as 1.
    values.SetFloat("_Weight", std::clamp(_weight, 0.0f, 1.0f));
    _renderer.EndPostProcess(Material(), &values);
}

void RewindFilter::DrawScene(Engine::Renderer& _renderer, const Engine::Camera& _camera, float _weight,
                             Engine::UI::WorldLabelPainter& _labels)
{
    _renderer.SetCamera(_camera);
    Engine::DirectionalLight light;
    light.direction = {0.3f, -1.0f, 0.4f};
    _renderer.SetLight(light);
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    // Leaving before Begin keeps a redirection from being opened without its End.
    if (scenes == nullptr)
        return;
    const bool filtered = Begin(_renderer, _camera, _weight);
    Engine::SceneRenderer::Draw(_renderer, _camera, *scenes, Engine::SceneRenderer::MirrorX());
    _labels.Paint(_renderer, _camera, *scenes, Engine::SceneRenderer::MirrorX());
    // Labels are painted before this, so the look covers them too.
    if (filtered)
        End(_renderer, _weight);
}

} // namespace Brindell::Zintar2::App
