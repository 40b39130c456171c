// How often a leaderboard of the games service starts over.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::App
{

enum class LeaderboardTimeSpan : std::int32_t
{
    Daily = 1,
    Weekly = 2,
    AllTime = 3,
};

} // namespace Brindell::Zintar2::App
