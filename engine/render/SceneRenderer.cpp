#include "engine/render/SceneRenderer.h"

#include "engine/render/LineRendererComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace Engine
{

glm::mat4 SceneRenderer::MirrorX()
{
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f));
}

void SceneRenderer::Draw(Renderer& _renderer, const Camera& _camera, const SceneManager& _scenes,
                         const glm::mat4& _presentation)
{
    _renderer.SetFrontFaceMirrored(glm::determinant(_presentation) < 0.0f);
    struct Item
    {
        const MeshRenderer* renderer;
        glm::mat4 model;
        float distance;
    };
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    for (const MeshRenderer* renderer : _scenes.FindObjectsOfType<MeshRenderer>())
    {
        if (renderer->mesh == nullptr || renderer->GetSharedMaterial() == nullptr)
            continue;
        const glm::mat4 model = _presentation * renderer->GetTransform().GetLocalToWorldMatrix();
        const glm::vec3 centre(model[3]);
        Item item{renderer, model, glm::distance(centre, _camera.position)};
        (renderer->GetSharedMaterial()->transparent ? transparent : opaque).push_back(item);
    }
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& _a, const Item& _b) { return _a.distance > _b.distance; });
    for (const Item& item : opaque)
        _renderer.DrawMesh(*item.renderer->mesh, *item.renderer->GetSharedMaterial(), item.model,
                           &item.renderer->PropertyBlock());
    for (const LineRendererComponent* line : _scenes.FindObjectsOfType<LineRendererComponent>())
    {
        if (line->GetSharedMaterial() == nullptr)
            continue;
        LineRenderer world = line->WorldLine();
        for (glm::vec3& point : world.points)
            point = glm::vec3(_presentation * glm::vec4(point, 1.0f));
        _renderer.DrawLine(world, *line->GetSharedMaterial());
    }
    for (const Item& item : transparent)
        _renderer.DrawMesh(*item.renderer->mesh, *item.renderer->GetSharedMaterial(), item.model,
                           &item.renderer->PropertyBlock());
    _renderer.SetFrontFaceMirrored(false);
}

} // namespace Engine
