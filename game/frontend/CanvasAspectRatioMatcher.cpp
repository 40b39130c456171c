/*
 * Sets the owning canvas's match factor again on each update, so a rotated or resized screen is
 * followed.
 */
#include "game/frontend/CanvasAspectRatioMatcher.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Zintar2::FrontEnd
{

void CanvasAspectRatioMatcher::Update()
{
    Engine::UI::Canvas* canvas = Element().OwnerCanvas();
    if (canvas == nullptr || !canvas->scaleWithScreenSize)
        return;
    const glm::ivec2 screen = canvas->ScreenSize();
    // Guards the division below.
    if (screen.y <= 0)
        return;
    // A 1080 by 1920 screen gives exactly 0.5625 and so 0; 1200 by 1920 gives 0.625 and so 1.
    canvas->matchWidthOrHeight = MatchFor(static_cast<float>(screen.x) / static_cast<float>(screen.y));
}

} // namespace Brindell::Zintar2::FrontEnd
