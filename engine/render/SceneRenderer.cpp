#include "engine/render/SceneRenderer.h"

#include "engine/render/FullScreenRenderer.h"
#include "engine/render/LineRendererComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <vector>

namespace Engine
{

glm::mat4 SceneRenderer::MirrorX()
{
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
}

namespace
{
// Every shader multiplies its coverage by these (and only their product matters for alpha 0).
bool IsInvisible(const Material& _material, const MaterialPropertyBlock* _block)
{
    // Each value as the object sees it: its block's when the block holds it, else the material's.
    const MaterialPropertyBlock::CoverageTerms& material = _material.Coverage();
    const MaterialPropertyBlock::CoverageTerms* block =
        _block != nullptr && !_block->IsEmpty() ? &_block->Coverage() : nullptr;
    float alpha = 1.0f;
    for (int i = 0; i < 3; ++i)
    {
        const unsigned bit = 1u << i;
        alpha *= block != nullptr && (block->held & bit) != 0 ? block->alpha[i]
                 : (material.held & bit) != 0                 ? material.alpha[i]
                                                              : 1.0f;
    }
    return alpha <= 0.0f;
}

// What the scenes draw, each kind in the registry's order (the scenes keep the components of each type).
struct Drawables
{
    std::vector<FullScreenRenderer*> fullScreens;
    std::vector<ParticleSystem*> particles;
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRendererComponent*> lines;
};

void Collect(const SceneManager& _scenes, Drawables& _found)
{
    _scenes.FindObjectsOfType(_found.fullScreens);
    _scenes.FindObjectsOfType(_found.particles);
    _scenes.FindObjectsOfType(_found.meshes);
    _scenes.FindObjectsOfType(_found.lines);
}

// The passes over the whole target and the screen-space particles of one side of the scene, in order.
void DrawScreenLayers(Renderer& _renderer, const Drawables& _found, bool _behind)
{
    struct Layer
    {
        int order;
        std::size_t found;
        const FullScreenRenderer* fullScreen;
        const ParticleSystem* particles;
    };
    static thread_local std::vector<Layer> layers;
    layers.clear();
    for (const FullScreenRenderer* pass : _found.fullScreens)
        if (pass->GetSharedMaterial() != nullptr && (pass->sortingOrder < 0) == _behind)
            layers.push_back({pass->sortingOrder, layers.size(), pass, nullptr});
    for (const ParticleSystem* system : _found.particles)
        if (system->space == ParticleSystem::Space::Screen && system->GetSharedMaterial() != nullptr &&
            (system->sortingOrder < 0) == _behind)
            layers.push_back({system->sortingOrder, layers.size(), nullptr, system});
    // Equal orders keep the order they were found in: a stable sort, without the buffer one asks for.
    std::sort(layers.begin(), layers.end(),
              [](const Layer& _a, const Layer& _b)
              { return _a.order != _b.order ? _a.order < _b.order : _a.found < _b.found; });
    for (const Layer& layer : layers)
    {
        if (layer.fullScreen != nullptr)
            _renderer.DrawFullScreen(*layer.fullScreen->GetSharedMaterial(),
                                     &layer.fullScreen->PropertyBlock());
        else if (layer.particles->AliveCount() > 0)
            _renderer.DrawScreenMesh(
                layer.particles->BuildScreenMesh(_renderer.TargetWidth(), _renderer.TargetHeight()),
                *layer.particles->GetSharedMaterial(), &layer.particles->PropertyBlock());
    }
}
} // namespace

void SceneRenderer::Draw(Renderer& _renderer, const Camera& _camera, const SceneManager& _scenes,
                         const glm::mat4& _presentation)
{
    // Kept from frame to frame, so that a frame makes no lists of its own.
    static thread_local Drawables found;
    Collect(_scenes, found);
    DrawScreenLayers(_renderer, found, true);
    _renderer.SetFrontFaceMirrored(glm::determinant(_presentation) < 0.0f);
    struct Item
    {
        const MeshRenderer* renderer;
        glm::mat4 model;
        float distance;
        std::size_t found;
    };
    static thread_local std::vector<Item> opaque;
    static thread_local std::vector<Item> transparent;
    opaque.clear();
    transparent.clear();
    for (const MeshRenderer* renderer : found.meshes)
    {
        if (renderer->mesh == nullptr || renderer->GetSharedMaterial() == nullptr)
            continue;
        // A transparent object faded out completely draws nothing: it is left out.
        const Material& material = *renderer->GetSharedMaterial();
        if (material.transparent && IsInvisible(material, &renderer->PropertyBlock()))
            continue;
        const glm::mat4 model = _presentation * renderer->GetTransform().GetLocalToWorldMatrix();
        const glm::vec3 centre(model[3]);
        std::vector<Item>& items = renderer->GetSharedMaterial()->transparent ? transparent : opaque;
        // A place gone wrong sorts last rather than breaking the order.
        const float distance = glm::distance(centre, _camera.position);
        items.push_back(Item{renderer, model,
                             std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance,
                             items.size()});
    }
    // Opaque things nearest first, so that the depth test spares the pixels they hide from the shading of
    // what lies behind. Only depth-tested neighbours trade places: a thing drawn without the depth test
    // keeps its place between them.
    for (auto run = opaque.begin(); run != opaque.end();)
    {
        const auto tested = [](const Item& _item) { return _item.renderer->GetSharedMaterial()->depthTest; };
        if (!tested(*run))
        {
            ++run;
            continue;
        }
        const auto end = std::find_if_not(run, opaque.end(), tested);
        // Equal distances keep the order they were found in, as a stable sort would.
        std::sort(run, end,
                  [](const Item& _a, const Item& _b)
                  { return _a.distance != _b.distance ? _a.distance < _b.distance : _a.found < _b.found; });
        run = end;
    }
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& _a, const Item& _b)
              { return _a.distance != _b.distance ? _a.distance > _b.distance : _a.found < _b.found; });
    for (const Item& item : opaque)
        _renderer.DrawMesh(*item.renderer->mesh, *item.renderer->GetSharedMaterial(), item.model,
                           &item.renderer->PropertyBlock());
    for (const LineRendererComponent* line : found.lines)
    {
        if (line->GetSharedMaterial() == nullptr)
            continue;
        LineRenderer world = line->WorldLine();
        for (glm::vec3& point : world.points)
            point = glm::vec3(_presentation * glm::vec4(point, 1.0f));
        _renderer.DrawLine(world, *line->GetSharedMaterial());
    }
    const glm::vec3 cameraRight = _camera.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 cameraUp = _camera.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    for (const ParticleSystem* system : found.particles)
        if (system->space == ParticleSystem::Space::World && system->GetSharedMaterial() != nullptr &&
            system->AliveCount() > 0)
            _renderer.DrawMesh(
                system->BuildWorldMesh(_presentation * system->GetTransform().GetLocalToWorldMatrix(),
                                       cameraRight, cameraUp),
                *system->GetSharedMaterial(), glm::mat4(1.0f), &system->PropertyBlock());
    for (const Item& item : transparent)
        _renderer.DrawMesh(*item.renderer->mesh, *item.renderer->GetSharedMaterial(), item.model,
                           &item.renderer->PropertyBlock());
    _renderer.SetFrontFaceMirrored(false);
    DrawScreenLayers(_renderer, found, false);
}

} // namespace Engine
