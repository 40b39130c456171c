// Keeps a canvas area inside the screen's safe area (away from notches and rounded corners),
// with extra margins other code may set. Computed when it starts and on each SetScreenOffsets.
#pragma once

#include "engine/ui/UIComponent.h"

#include <array>

namespace Brindell::UI::Overriders
{

class CanvasSafeFrameAdapter : public Engine::UI::UIComponent
{
  public:
    // Margins inside the safe area, in screen pixels: top, left, bottom, right.
    void SetScreenOffsets(float _top, float _left, float _bottom, float _right);
    const std::array<float, 4>& AdditionalScreenOffsets() const { return additionalScreenOffsets; }

    void Start() override;
    void UpdateSafeFrame();

  private:
    std::array<float, 4> additionalScreenOffsets{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Brindell::UI::Overriders
