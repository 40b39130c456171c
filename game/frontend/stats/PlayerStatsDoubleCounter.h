// Two whole numbers of the statistics screen shown side by side (gold cubes of all, longest and current
// streak).
#pragma once

#include "game/frontend/stats/PlayerStatsAnimatable.h"

#include "engine/ui/Label.h"

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsDoubleCounter : public PlayerStatsAnimatable
{
  public:
    Engine::UI::Label* firstCounterText = nullptr;
    Engine::UI::Label* secondCounterText = nullptr;
    int firstValue = 0;
    int secondValue = 0;

    void RefreshStats(int _first, int _second);
    std::optional<Engine::Tween> Animate() override;

  private:
    void Display(int _first, int _second);
};

} // namespace Brindell::Zintar2::PlayerStats
