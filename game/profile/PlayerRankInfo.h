// Where the player stands on the rank ladder: the rank, the stars below it and the stars earned in it.
#pragma once

#include "game/profile/PlayerRank.h"

#include <string>

namespace Brindell::Zintar2::PlayerStats
{

using SaveSystem::PlayerRank;
using SaveSystem::PlayerRankRewards;

class PlayerRankInfo
{
  public:
    PlayerRankInfo() = default;
    PlayerRankInfo(PlayerRank _rank, int _starsUpToRank, int _starsInRank, int _rankIndex, bool _isLastRank)
        : rank(std::move(_rank)), starsUpToRank(_starsUpToRank), starsInRank(_starsInRank),
          isLastRank(_isLastRank), rankIndex(_rankIndex)
    {
    }

    PlayerRank rank;
    // The thresholds of the ranks below; the whole total in the last rank.
    int starsUpToRank = 0;
    // 0 in the last rank.
    int starsInRank = 0;
    bool isLastRank = false;
    int rankIndex = 0;

    int RemainingStarsInRank() const { return rank.starsForNextRank - starsInRank; }
    // 0 for a rank that takes no star to leave, rather than a division by zero.
    float RankCompletionRatio() const
    {
        return rank.starsForNextRank > 0
                   ? static_cast<float>(starsInRank) / static_cast<float>(rank.starsForNextRank)
                   : 0.0f;
    }

    bool operator==(const PlayerRankInfo&) const = default;

    // "Player Rank: <rank>, RemainingStars: 5, RankCompletionRatio: 0.5".
    std::string ToString() const;
};

} // namespace Brindell::Zintar2::PlayerStats
