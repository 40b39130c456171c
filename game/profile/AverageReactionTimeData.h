// A mean reaction time with the number of reactions it was taken over, so that means can be merged.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Brindell::Zintar2::SaveSystem
{

struct AverageReactionTimeData
{
    float seconds = 0.0f;
    std::int32_t baseCount = 0;

    // Merges _other into this mean, in place; a mean over no reaction changes nothing.
    AverageReactionTimeData& AggregateWithOther(const AverageReactionTimeData& _other)
    {
        if (_other.baseCount <= 0)
            return *this;
        const std::int32_t count = std::max(_other.baseCount + baseCount, 0);
        seconds = count == 0 ? 0.0f
                             : (_other.seconds * static_cast<float>(_other.baseCount) +
                                seconds * static_cast<float>(baseCount)) /
                                   static_cast<float>(count);
        baseCount = count;
        return *this;
    }
};

} // namespace Brindell::Zintar2::SaveSystem
