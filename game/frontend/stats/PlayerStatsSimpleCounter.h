// One whole number of the statistics screen ("-" when there is none).
#pragma once

#include "game/frontend/stats/PlayerStatsAnimatable.h"

#include "engine/ui/Label.h"

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsSimpleCounter : public PlayerStatsAnimatable
{
  public:
    Engine::UI::Label* counterText = nullptr;
    std::optional<int> value;

    void RefreshStats(std::optional<int> _value);
    std::optional<Engine::Tween> Animate() override;

  private:
    void Display(std::optional<int> _shown);
};

} // namespace Brindell::Zintar2::PlayerStats
