// A level whose whole sequence mix another level borrows, with the borrowed share's weight.
#pragma once

#include <string>

namespace Brindell::Zintar2::Definitions
{

struct WeightedLevelSequence
{
    std::string levelId;
    float weight = 0.0f;

    WeightedLevelSequence() = default;
    WeightedLevelSequence(std::string _levelId, float _weight) : levelId(std::move(_levelId)), weight(_weight)
    {
    }

    template <class Fields> void Transfer(Fields& _fields)
    {
        _fields.Field("levelId", levelId);
        _fields.Field("weight", weight);
    }
};

} // namespace Brindell::Zintar2::Definitions
