// Integer rectangle helpers; sizes may be negative.
#pragma once

#include "engine/core/Rect.h"

#include <algorithm>
#include <cstdint>

namespace Brindell::Maths
{

class RectIntExtensions
{
  public:
    RectIntExtensions() = delete;

    // width x height, wrapping at 32 bits.
    static std::int32_t ExArea(const Engine::RectInt& _rect)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(_rect.width) *
                                         static_cast<std::uint32_t>(_rect.height));
    }

    // On each axis the other's span lies within this one's, bounds included, either sign of size.
    static bool ExContains(const Engine::RectInt& _rect, const Engine::RectInt& _otherRect)
    {
        return SpanContains(_rect.x, _rect.width, _otherRect.x, _otherRect.width) &&
               SpanContains(_rect.y, _rect.height, _otherRect.y, _otherRect.height);
    }

  private:
    static bool SpanContains(std::int64_t _start, std::int64_t _size, std::int64_t _otherStart,
                             std::int64_t _otherSize)
    {
        const std::int64_t low = std::min(_start, _start + _size);
        const std::int64_t high = std::max(_start, _start + _size);
        const std::int64_t otherLow = std::min(_otherStart, _otherStart + _otherSize);
        const std::int64_t otherHigh = std::max(_otherStart, _otherStart + _otherSize);
        return low <= otherLow && otherHigh <= high;
    }
};

} // namespace Brindell::Maths
