// What one attempt at a level reached, as the play manager hands it to the profile; never saved. Only
// its two kinds, a victory and a death, are pushed.
#pragma once

#include "game/profile/AverageReactionTimeData.h"

#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

struct AbstractLevelResult
{
    // Shortest reaction of the attempt; 0 when it had none.
    float bestReactionTimeSeconds = 0.0f;
    AverageReactionTimeData averageReactionTime;
    std::int32_t roomCount = 0;
};

} // namespace Brindell::Zintar2::SaveSystem
