/*
 * Projects the anchor's scene position to the screen on each late update and places the element
 * there in canvas units.
 */
#include "game/frontend/WorldAnchoredElement.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

void WorldAnchoredElement::LateUpdate()
{
    Engine::UI::Canvas* canvas = Element().OwnerCanvas();
    if (anchor == nullptr || camera == nullptr || canvas == nullptr)
        return;
    const glm::ivec2 screen = canvas->ScreenSize();
    // The point goes through the renderer's MirrorX first, so that the place where it is drawn is
    // what gets projected.
    const glm::vec3 drawn =
        glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(anchor->GetPosition(), 1.0f));
    const glm::vec3 at = camera->WorldToScreenPoint(drawn, screen.x, screen.y);
    // Dividing by the factor turns screen pixels into canvas units: 300 at factor 2 becomes 150.
    // The floor prevents a division by zero.
    const float scale = std::max(canvas->ScaleFactor(), 1e-6f);
    Engine::UI::RectTransform& rect = Element().rect;
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.anchoredPosition = glm::vec2(at) / scale;
    if (leftMargin >= 0.0f)
        rect.anchoredPosition.x = std::max(rect.anchoredPosition.x, leftMargin);
}

} // namespace Brindell::Zintar2::FrontEnd
