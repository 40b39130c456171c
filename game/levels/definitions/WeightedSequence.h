// One sequence of a level's authored mix with its weight.
#pragma once

#include <string>

namespace Brindell::Zintar2::Definitions
{

struct WeightedSequence
{
    std::string sequenceId;
    float weight = 0.0f;

    WeightedSequence() = default;
    WeightedSequence(std::string _sequenceId, float _weight)
        : sequenceId(std::move(_sequenceId)), weight(_weight)
    {
    }

    template <class Fields> void Transfer(Fields& _fields)
    {
        _fields.Field("sequenceId", sequenceId);
        _fields.Field("weight", weight);
    }
};

} // namespace Brindell::Zintar2::Definitions
