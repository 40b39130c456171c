/*
 * Turns a player's rank standing into one line of log text, with the figures taken from the
 * header's inline methods.
 */
#include "game/profile/PlayerRankInfo.h"

#include "engine/core/CompositeFormat.h"

namespace Brindell::Zintar2::PlayerStats
{

std::string PlayerRankInfo::ToString() const
{
    return "Player Rank: " + rank.ToString() + ", RemainingStars: " + std::to_string(RemainingStarsInRank()) +
           ", RankCompletionRatio: " + Engine::FormatFloat(RankCompletionRatio());
}

} // namespace Brindell::Zintar2::PlayerStats
