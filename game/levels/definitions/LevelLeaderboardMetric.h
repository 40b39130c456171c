// What a level's leaderboard score counts.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Definitions
{

enum class LevelLeaderboardMetric : std::int32_t
{
    RoomCount = 1,
    TotalTime = 2,
};

} // namespace Brindell::Zintar2::Definitions
