// The rank ladder walk.
#include "game/profile/PlayerRankLadder.h"

#include "engine/core/Log.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerState.h"

namespace Brindell::Zintar2::PlayerStats
{

PlayerRankInfo PlayerRankLadder::GetCurrentRank(const SaveSystem::PlayerState& _playerState)
{
    // Stands in when no settings are loaded, which takes GetRankForStars down its empty-ladder
    // path with the warning.
    static const std::vector<PlayerRank> noRanks;
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    return GetRankForStars(_playerState.TotalEarnedStars(),
                           settings != nullptr ? settings->PlayerRanks() : noRanks);
}

// Each starsForNextRank is counted from the start of its own rank, not from zero. With ranks of
// 10, 20 and 30, a total of 25 pays the first 10 and stops at index 1 with 10 stars below and 15
// in the rank.
PlayerRankInfo PlayerRankLadder::GetRankForStars(int _totalStars, const std::vector<PlayerRank>& _ranks)
{
    if (_ranks.empty())
    {
        Engine::Log::Warning("Zintar 2 => The settings list no player rank.");
        return PlayerRankInfo(PlayerRank{}, _totalStars, 0, 0, true);
    }
    int rest = _totalStars;
    int below = 0;
    for (std::size_t index = 0; index < _ranks.size(); ++index)
    {
        const PlayerRank& rank = _ranks[index];
        // Strictly less: a total that exactly meets a rank's need moves on to the next rank with 0
        // stars in it.
        if (rest < rank.starsForNextRank)
            return PlayerRankInfo(rank, below, rest, static_cast<int>(index), false);
        below += rank.starsForNextRank;
        rest -= rank.starsForNextRank;
    }
    return PlayerRankInfo(_ranks.back(), _totalStars, 0, static_cast<int>(_ranks.size()) - 1, true);
}

} // namespace Brindell::Zintar2::PlayerStats
