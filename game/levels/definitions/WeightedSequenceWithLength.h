// One entry of a level's normalised sequence mix: the room generator draws from these and drops the ones
// whose shortest length no longer fits in the rooms that remain.
#pragma once

#include <cstdint>
#include <string>

namespace Brindell::Zintar2::Definitions
{

struct WeightedSequenceWithLength
{
    std::string sequenceId;
    float weight = 0.0f;
    std::int32_t minLength = 0;

    WeightedSequenceWithLength() = default;
    WeightedSequenceWithLength(std::string _sequenceId, float _weight, std::int32_t _minLength)
        : sequenceId(std::move(_sequenceId)), weight(_weight), minLength(_minLength)
    {
    }

    float Weight() const { return weight; }
    bool operator==(const WeightedSequenceWithLength&) const = default;
};

} // namespace Brindell::Zintar2::Definitions
