/*
 * Each frame this fits the game-over title to the canvas width, then moves it to the height at
 * which the anchor returned by sentence is seen on screen. The fitting needs only a canvas, and
 * the placing also needs a camera and an anchor. While either is null, the title keeps its last
 * place.
 */
#include "game/play/results/GameOverTitlePlacement.h"

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/frontend/ShapeLayout.h"

#include <algorithm>

namespace Brindell::Zintar2::Game
{

void GameOverTitlePlacement::LateUpdate()
{
    Engine::UI::Canvas* canvas = Element().OwnerCanvas();
    if (canvas == nullptr)
        return;
    const glm::vec2 canvasSize = FrontEnd::ShapeLayout::CanvasSize(Element());
    const float margin = FrontEnd::ShapeLayout::SAFE_MARGIN;
    const float widest = std::max(canvasSize.x - 2.0f * margin, 1.0f);
    Engine::UI::RectTransform& rect = Element().rect;
    rect.sizeDelta.x = widest;
    if (title != nullptr)
    {
        // One line at the full size where it fits; otherwise as large as the window's width allows.
        title->fontSize = fontSize;
        // Measured after the reset to full size, or the last frame's reduction would shrink it
        // again. With fontSize 120, a width of 1500 and 1000 available, the title is drawn at 80.
        const float wide = title->PreferredSize().x;
        if (wide > widest)
            title->fontSize = fontSize * widest / wide;
    }
    const Engine::Camera* seenBy = camera ? camera() : nullptr;
    const Engine::Transform* anchor = sentence ? sentence() : nullptr;
    if (seenBy == nullptr || anchor == nullptr)
        return;
    const glm::ivec2 screen = canvas->ScreenSize();
    const glm::vec3 drawn =
        glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(anchor->GetPosition(), 1.0f));
    const float seenAtY = seenBy->WorldToScreenPoint(drawn, screen.x, screen.y).y;
    const float scale = std::max(canvas->ScaleFactor(), 1e-6f);
    const float halfHeight = rect.sizeDelta.y / 2.0f;
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.5f, 0.5f};
    // Dividing by the scale turns screen pixels into canvas units. The inner max keeps the upper
    // bound from falling below the lower one on a very low canvas, which std::clamp requires.
    rect.anchoredPosition = {canvasSize.x / 2.0f,
                             std::clamp(seenAtY / scale, margin + halfHeight,
                                        std::max(canvasSize.y - margin - halfHeight, margin + halfHeight))};
}

} // namespace Brindell::Zintar2::Game
