// The player's progress inside the rank on the statistics screen: a bar and "<star> stars/top".
#pragma once

#include "game/frontend/stats/PlayerStatsAnimatable.h"
#include "game/profile/PlayerRankInfo.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsRankBar : public PlayerStatsAnimatable
{
  public:
    Engine::UI::RectTransform* barCursor = nullptr;
    Engine::UI::Label* starCounter = nullptr;
    // The bar never looks empty: the cursor starts this far along.
    float minCursorFillAmount = 0.06f;
    PlayerRankInfo rankInfo;

    void RefreshStats(const PlayerRankInfo& _rankInfo);
    std::optional<Engine::Tween> Animate() override;

  private:
    void Display(float _ratio, int _stars, int _top);
};

} // namespace Brindell::Zintar2::PlayerStats
