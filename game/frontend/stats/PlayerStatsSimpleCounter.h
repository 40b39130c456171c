// One whole number of the statistics screen; without one, its words for "none yet" (or "-").
#pragma once

#include "game/frontend/stats/PlayerStatsAnimatable.h"

#include "engine/ui/Label.h"

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsSimpleCounter : public PlayerStatsAnimatable
{
  public:
    Engine::UI::Label* counterText = nullptr;
    // Shown only with a number (its unit) and only without one (the words that say there is none).
    Engine::UI::UIElement* unitElement = nullptr;
    Engine::UI::UIElement* noValueElement = nullptr;
    std::optional<int> value;

    void RefreshStats(std::optional<int> _value);
    std::optional<Engine::Tween> Animate() override;

  private:
    void Display(std::optional<int> _shown);
};

} // namespace Brindell::Zintar2::PlayerStats
