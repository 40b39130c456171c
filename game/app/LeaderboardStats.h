// What a leaderboard says of the player and its first entries.
#pragma once

#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

struct LeaderboardEntry
{
    std::string playerName;
    int playerScore = 0;
    int playerRank = 0;
};

struct LeaderboardStats
{
    int playerScore = 0;
    int playerRank = 0;
    int totalPlayers = 0;
    // Empty when there are none.
    std::vector<LeaderboardEntry> leaderboardEntries;
};

} // namespace Brindell::Zintar2::App
