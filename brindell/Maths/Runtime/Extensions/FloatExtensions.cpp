// Float helpers.
#include "brindell/Maths/Runtime/Extensions/FloatExtensions.h"

#include "engine/core/CompositeFormat.h"

#include <cmath>

namespace Brindell::Maths
{

// Turns multipliers into the percentage they add, as a number or as text made from that same
// rounded number, and compares floats by tolerance or by sign bit.
float FloatExtensions::ExToAdditionalPercent(float _float)
{
    const float percent = _float * 100.0f;
    // nearbyint follows the default rounding mode, to nearest with ties to even.
    return std::nearbyint(percent) - 100.0f;
}

std::string FloatExtensions::ExToAdditionalPercentStr(float _float)
{
    return Engine::FormatFloat(ExToAdditionalPercent(_float));
}

bool FloatExtensions::ExEqualWithEpsilon(float _float, float _otherFloat, float _epsilon)
{
    const float upper = _float + _epsilon;
    const float lower = _float - _epsilon;
    // Both bounds are strict, so an epsilon of 0 makes even equal values differ; a NaN also gives
    // false.
    return _otherFloat < upper && lower < _otherFloat;
}

bool FloatExtensions::ExSameSign(float _float, float _otherFloat)
{
    return std::signbit(_float) == std::signbit(_otherFloat);
}

} // namespace Brindell::Maths
