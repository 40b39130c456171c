// The player's progress in one level; a level never played reads as a record of zeros.
#pragma once

#include "game/profile/AverageReactionTimeData.h"

#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

struct LevelProgression
{
    bool gold = false;
    std::int32_t unlockedStars = 0;
    std::int32_t diamondsReceived = 0;
    std::int32_t deathCount = 0;
    AverageReactionTimeData averageReactionTime;
};

} // namespace Brindell::Zintar2::SaveSystem
