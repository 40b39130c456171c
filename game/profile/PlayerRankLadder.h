// Where a number of stars puts the player on the settings' rank ladder: the statistics screen, the home
// counter and the profile's own summary read the rank from here.
#pragma once

#include "game/profile/PlayerRankInfo.h"

#include <vector>

namespace Brindell::Zintar2::SaveSystem
{
class PlayerState;
} // namespace Brindell::Zintar2::SaveSystem

namespace Brindell::Zintar2::PlayerStats
{

class PlayerRankLadder
{
  public:
    PlayerRankLadder() = delete;

    // Against GlobalSettings::PlayerRanks; an empty or missing ladder gives an empty rank (logged).
    static PlayerRankInfo GetCurrentRank(const SaveSystem::PlayerState& _playerState);
    static PlayerRankInfo GetRankForStars(int _totalStars, const std::vector<PlayerRank>& _ranks);
};

} // namespace Brindell::Zintar2::PlayerStats
