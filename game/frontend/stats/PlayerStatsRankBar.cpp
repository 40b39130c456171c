// The rank bar.
#include "game/frontend/stats/PlayerStatsRankBar.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::PlayerStats
{

// Shows rank progress as a cursor position and a star count. RefreshStats keeps a copy of the rank
// info and draws the final state at once; Animate replays from that copy, so it needs a
// RefreshStats first to have figures to count to.
void PlayerStatsRankBar::RefreshStats(const PlayerRankInfo& _rankInfo)
{
    rankInfo = _rankInfo;
    Display(rankInfo.RankCompletionRatio(), rankInfo.starsUpToRank + rankInfo.starsInRank,
            rankInfo.starsUpToRank + rankInfo.rank.starsForNextRank);
}

void PlayerStatsRankBar::Display(float _ratio, int _stars, int _top)
{
    // Maps the clamped ratio onto the range from the minimum to 1: with a minimum of 0.06, a ratio
    // of 0.5 gives 0.06 + 0.5 * 0.94 = 0.53.
    if (barCursor != nullptr)
        barCursor->anchorMax.x =
            minCursorFillAmount + std::clamp(_ratio, 0.0f, 1.0f) * (1.0f - minCursorFillAmount);
    if (starCounter != nullptr)
        starCounter->SetText("<sprite=1> " + std::to_string(_stars) + "/" + std::to_string(_top));
}

std::optional<Engine::Tween> PlayerStatsRankBar::Animate()
{
    const int below = rankInfo.starsUpToRank;
    const int inRank = rankInfo.starsInRank;
    const int top = below + rankInfo.rank.starsForNextRank;
    Display(0.0f, 0, top);
    return CountUp(
        [this, below, inRank, top](float _progress)
        {
            // Only the stars inside the rank are scaled: with 20 below and 5 inside, a progress of
            // 0.5 shows 22.
            Display(rankInfo.RankCompletionRatio() * _progress,
                    below + static_cast<int>(std::floor(static_cast<float>(inRank) * _progress)), top);
        });
}

} // namespace Brindell::Zintar2::PlayerStats
