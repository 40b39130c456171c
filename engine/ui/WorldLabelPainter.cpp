#include "engine/ui/WorldLabelPainter.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace Engine::UI
{

WorldLabelPainter::WorldLabelPainter() : m_canvas("WorldLabels")
{
    m_canvas.scaleWithScreenSize = false;
    m_canvas.constantScaleFactor = 1.0f;
}

void WorldLabelPainter::Paint(Renderer& _renderer, const Camera& _camera, const SceneManager& _scenes,
                              const glm::mat4& _presentation)
{
    const int width = _renderer.TargetWidth();
    const int height = _renderer.TargetHeight();
    m_canvas.SetScreenSize(width, height);
    UIElement& root = m_canvas.Root();
    std::size_t used = 0;
    const auto place = [&](const glm::vec3& _world)
    { return _camera.WorldToScreenPoint(glm::vec3(_presentation * glm::vec4(_world, 1.0f)), width, height); };
    _scenes.FindObjectsOfType(m_found);
    for (const WorldLabel* world : m_found)
    {
        if (world->Text().empty() || world->color.a <= 0.0f)
            continue;
        const glm::vec3 origin = world->GetTransform().GetPosition();
        const glm::vec3 at = place(origin);
        // Only what lies between the camera's two clipping planes is drawn, a label as the meshes around
        // it: a row gone beyond the far plane takes its texts with it.
        if (at.z <= _camera.nearClip || at.z > _camera.farClip)
            continue;
        const float pixelHeight =
            glm::length(glm::vec2(place(origin + glm::vec3(0.0f, world->fontSize, 0.0f))) - glm::vec2(at));
        const float pixelWidth =
            world->maxWidth > 0.0f
                ? glm::length(glm::vec2(place(origin + glm::vec3(world->maxWidth, 0.0f, 0.0f))) -
                              glm::vec2(at))
                : static_cast<float>(width);
        // Nothing to see of a label off the picture or taller than it (one the camera is passing
        // through): laying it out would only rasterise glyphs of thousands of pixels.
        const float reach = std::max(pixelWidth, pixelHeight * 4.0f);
        if (pixelHeight < 1.0f || pixelHeight > static_cast<float>(height) || at.x < -reach ||
            at.x > static_cast<float>(width) + reach || at.y < -reach ||
            at.y > static_cast<float>(height) + reach)
            continue;
        if (used >= root.Children().size())
            root.AddChild("WorldLabel" + std::to_string(used)).AddComponent<Label>();
        UIElement& element = *root.Children()[used++];
        element.SetActive(true);
        element.rect.anchorMin = element.rect.anchorMax = {0.0f, 0.0f};
        element.rect.pivot = {0.5f, world->verticalPivot};
        element.rect.anchoredPosition = glm::vec2(at);
        element.rect.sizeDelta = {pixelWidth, pixelHeight * 4.0f};
        Label& label = *element.GetComponent<Label>();
        // Texts copied only when they changed: a label of the frame before is given the same ones.
        if (label.Text() != world->Text())
            label.SetText(world->Text());
        label.fontSize = pixelHeight;
        label.color = world->color;
        if (!(label.fontChain == world->fontChain))
            label.fontChain = world->fontChain;
        if (label.languageTag != world->languageTag)
            label.languageTag = world->languageTag;
        label.richText = world->richText;
        label.isRightToLeftText = world->isRightToLeftText;
        label.alignment = world->alignment;
        label.verticalAlignment = world->verticalPivot <= 0.0f   ? VerticalAlignment::Bottom
                                  : world->verticalPivot >= 1.0f ? VerticalAlignment::Top
                                                                 : VerticalAlignment::Middle;
        label.wordWrap = world->maxWidth > 0.0f;
    }
    for (std::size_t i = used; i < root.Children().size(); ++i)
        root.Children()[i]->SetActive(false);
    m_list.Clear();
    m_canvas.Paint(m_list);
    _renderer.DrawUi(m_list);
}

} // namespace Engine::UI
