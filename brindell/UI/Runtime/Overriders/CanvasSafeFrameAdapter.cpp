/*
 * Turns the device's safe area, shrunk by four margins, into anchors that are fractions of the
 * screen size. Start and SetScreenOffsets share one computation, so margins set before Start are
 * still used by it.
 */
#include "brindell/UI/Runtime/Overriders/CanvasSafeFrameAdapter.h"

#include "engine/device/Device.h"
#include "engine/ui/UIElement.h"

namespace Brindell::UI::Overriders
{

void CanvasSafeFrameAdapter::SetScreenOffsets(float _top, float _left, float _bottom, float _right)
{
    additionalScreenOffsets = {_top, _left, _bottom, _right};
    UpdateSafeFrame();
}

void CanvasSafeFrameAdapter::Start()
{
    UpdateSafeFrame();
}

void CanvasSafeFrameAdapter::UpdateSafeFrame()
{
    const Engine::ScreenInfo screen = Engine::Device::Screen();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    // The order must match the one SetScreenOffsets stores, since the array carries no names.
    const auto [top, left, bottom, right] = additionalScreenOffsets;
    Engine::UI::RectTransform& rect = Element().rect;
    // A margin larger than the safe area inverts the rectangle; it is written as it comes.
    rect.anchorMin = {(screen.safeX + left) / width, (screen.safeY + bottom) / height};
    // With width 1000, safeX 50, safeWidth 900, left 10 and right 20, x runs from 0.06 to 0.06 +
    // 0.87 = 0.93.
    rect.anchorMax = rect.anchorMin + glm::vec2((screen.safeWidth - left - right) / width,
                                                (screen.safeHeight - top - bottom) / height);
    rect.sizeDelta = {0.0f, 0.0f};
}

} // namespace Brindell::UI::Overriders
