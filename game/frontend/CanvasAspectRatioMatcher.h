// Scales the interface by the screen's height on screens wider than a phone held upright, and by its
// width otherwise.
#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine::UI
{
class Canvas;
}

namespace Brindell::Zintar2::FrontEnd
{

class CanvasAspectRatioMatcher : public Engine::UI::UIComponent
{
  public:
    static constexpr float ASPECT_THRESHOLD = 0.5625f;

    // 1 (match the height) above the threshold, 0 (match the width) at or below it.
    static float MatchFor(float _aspect) { return _aspect > ASPECT_THRESHOLD ? 1.0f : 0.0f; }
    void Update() override;
};

} // namespace Brindell::Zintar2::FrontEnd
