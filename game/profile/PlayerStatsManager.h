// Works the player's rank out of the profile's stars against the settings' rank ladder.
#pragma once

#include "game/profile/PlayerRankInfo.h"

#include <vector>

namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
}

namespace Brindell::Zintar2::PlayerStats
{

class PlayerStatsManager
{
  public:
    PlayerStatsManager() = delete;

    // Against GlobalSettings::PlayerRanks; an empty or missing ladder gives an empty rank (logged).
    static PlayerRankInfo GetCurrentRank(const SaveSystem::PlayerState& _playerState);
    static PlayerRankInfo GetRankForStars(int _totalStars, const std::vector<PlayerRank>& _ranks);
};

} // namespace Brindell::Zintar2::PlayerStats
