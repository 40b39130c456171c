// A won attempt: its stars, whether it earned the gold cube and how long the level took.
#pragma once

#include "game/profile/AbstractLevelResult.h"

#include <cstdint>
#include <limits>

namespace Brindell::Zintar2::SaveSystem
{

struct LevelVictoryResult : AbstractLevelResult
{
    bool gold = false;
    std::int32_t unlockedStars = 0;
    // Play time of the level in real seconds; infinite until the play manager sets it.
    float timeSeconds = std::numeric_limits<float>::infinity();
};

} // namespace Brindell::Zintar2::SaveSystem
