// The statistics screen's rank, as the profile's rank ladder works it out.
#include "game/frontend/stats/PlayerStatsManager.h"

#include "game/profile/PlayerRankLadder.h"

namespace Brindell::Zintar2::PlayerStats
{

PlayerRankInfo PlayerStatsManager::GetCurrentRank(const SaveSystem::PlayerState& _playerState)
{
    return PlayerRankLadder::GetCurrentRank(_playerState);
}

PlayerRankInfo PlayerStatsManager::GetRankForStars(int _totalStars, const std::vector<PlayerRank>& _ranks)
{
    return PlayerRankLadder::GetRankForStars(_totalStars, _ranks);
}

} // namespace Brindell::Zintar2::PlayerStats
