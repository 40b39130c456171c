// A share of a whole on the statistics screen: a ring filled to the share, its percentage and "value/max".
#pragma once

#include "game/frontend/stats/PlayerStatsAnimatable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsRingCounter : public PlayerStatsAnimatable
{
  public:
    Engine::UI::Image* ringImage = nullptr;
    Engine::UI::Label* percentText = nullptr;
    Engine::UI::Label* ratioText = nullptr;
    int value = 0;
    int maxValue = 0;
    // value / maxValue; 0 for an empty whole.
    float completionRatio = 0.0f;

    void RefreshStats(int _value, int _maxValue);
    std::optional<Engine::Tween> Animate() override;

  private:
    void Display(float _ratio, int _value);
};

} // namespace Brindell::Zintar2::PlayerStats
