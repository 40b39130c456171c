// The gold-cube mark on the star bar: tinted while gold can still be won and once it no longer can,
// with rays around it once the gold cube is reached.
#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIElement.h"

namespace Brindell::Zintar2::Game
{

class GoldCubeIndicator : public Engine::UI::UIComponent
{
  public:
    Engine::UI::Image* indicator = nullptr;
    Engine::UI::UIElement* rayCircus = nullptr;
    Engine::Color failedColor{0.45f, 0.45f, 0.5f, 1.0f};
    Engine::Color reachableColor{1.0f, 0.82f, 0.25f, 1.0f};

    void Reset();
    void SetIsReached(bool _isReached);
    // Tints only when the state changes, unless forced.
    void SetIsFailed(bool _failed, bool _force);

    bool IsFailed() const { return isFailed; }
    // How many times a tint was applied (what shows whether a call re-tinted).
    int TintCount() const { return tintCount; }

    void Start() override { Reset(); }

  private:
    bool isFailed = false;
    int tintCount = 0;
};

} // namespace Brindell::Zintar2::Game
