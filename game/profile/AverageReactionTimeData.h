// A mean reaction time with the number of reactions it was taken over, so that means can be merged.
#pragma once

#include <cstdint>
#include <string>

namespace Brindell::Zintar2::SaveSystem
{

struct AverageReactionTimeData
{
    float seconds = 0.0f;
    std::int32_t baseCount = 0;

    // Folds _count reactions of mean _seconds into this mean, in place; no reaction changes nothing.
    AverageReactionTimeData& AggregateWithOtherData(float _seconds, std::int32_t _count);
    AverageReactionTimeData& AggregateWithOther(const AverageReactionTimeData& _other)
    {
        return AggregateWithOtherData(_other.seconds, _other.baseCount);
    }
    // _a with _b folded in; neither changes.
    static AverageReactionTimeData Aggregate(AverageReactionTimeData _a, const AverageReactionTimeData& _b)
    {
        return _a.AggregateWithOther(_b);
    }
    void Reset()
    {
        seconds = 0.0f;
        baseCount = 0;
    }
    // Same count and means equal up to float rounding.
    bool Equals(const AverageReactionTimeData& _other) const;
    // "0.5 (base count: 2)".
    std::string ToString() const;
};

} // namespace Brindell::Zintar2::SaveSystem
