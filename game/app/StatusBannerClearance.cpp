/*
 * Adds the height covered by the status banner to the resting position that Start records, so
 * Start must run before the first Update.
 */
#include "game/app/StatusBannerClearance.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "game/app/StatusBanner.h"

namespace Brindell::Zintar2::App
{

void StatusBannerClearance::Start()
{
    restingY = Element().rect.anchoredPosition.y;
}

void StatusBannerClearance::Update()
{
    Engine::UI::UIElement& element = Element();
    float lift = StatusBanner::CoveredHeight();
    if (lift > 0.0f)
    {
        // Screen pixels into the parent's units: the canvas's scale, then the parents' own.
        const Engine::UI::Canvas* canvas = element.OwnerCanvas();
        const float parentScale = element.Parent() != nullptr ? element.Parent()->WorldScale().y : 0.0f;
        const float pixelsPerUnit =
            (canvas != nullptr ? canvas->ScaleFactor() : 1.0f) * (parentScale > 0.0f ? parentScale : 1.0f);
        // With 60 pixels covered, a canvas scale of 1.5 and a parent scale of 2, the lift is 20
        // units.
        lift /= pixelsPerUnit;
    }
    // Computed from restingY, not from the current position, so the lift cannot pile up over
    // frames.
    element.rect.anchoredPosition.y = restingY + lift;
}

} // namespace Brindell::Zintar2::App
