// The shortest and the longest room count over a sequence definition's providers.
#pragma once

#include <cstdint>

namespace Brindell::Zintar2::Definitions
{

struct SequenceLengthRange
{
    std::int32_t min = 0;
    std::int32_t max = 0;

    SequenceLengthRange() = default;
    SequenceLengthRange(std::int32_t _min, std::int32_t _max) : min(_min), max(_max) {}
    bool operator==(const SequenceLengthRange&) const = default;
};

} // namespace Brindell::Zintar2::Definitions
