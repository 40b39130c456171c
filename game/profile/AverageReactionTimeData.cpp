// Folding and comparing reaction-time means.
#include "game/profile/AverageReactionTimeData.h"

#include "engine/core/CompositeFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindell::Zintar2::SaveSystem
{

// Keeps a running mean as a value and its sample count. Folding weights each mean by its count, so
// 0.4 over 3 with 0.8 over 1 gives 2.0 / 4 = 0.5 over 4. The counts are summed in 64 bits and
// clamped to the 32-bit range, so a full count stays at the maximum instead of overflowing.
AverageReactionTimeData& AverageReactionTimeData::AggregateWithOtherData(float _seconds, std::int32_t _count)
{
    if (_count <= 0)
        return *this;
    const std::int64_t total = static_cast<std::int64_t>(baseCount) + _count;
    seconds = total <= 0 ? 0.0f
                         : (_seconds * static_cast<float>(_count) + seconds * static_cast<float>(baseCount)) /
                               static_cast<float>(total);
    baseCount = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    return *this;
}

bool AverageReactionTimeData::Equals(const AverageReactionTimeData& _other) const
{
    if (baseCount != _other.baseCount)
        return false;
    // The tolerance is a millionth of the larger mean; the tiny floor keeps it above 0, as two
    // zero means would otherwise fail the strict comparison.
    const float tolerance = std::max(std::max(std::fabs(seconds), std::fabs(_other.seconds)) * 0.000001f,
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(seconds - _other.seconds) < tolerance;
}

std::string AverageReactionTimeData::ToString() const
{
    return Engine::FormatFloat(seconds) + " (base count: " + std::to_string(baseCount) + ")";
}

} // namespace Brindell::Zintar2::SaveSystem
