// Float helpers: multipliers shown as an extra percentage, epsilon comparison and sign tests, all in
// single precision.
#pragma once

#include <limits>
#include <string>

namespace Brindell::Maths
{

class FloatExtensions
{
  public:
    FloatExtensions() = delete;

    // A multiplier as the percentage it adds: 1.25 gives 25, 0.9 gives -10 (halves round to even).
    static float ExToAdditionalPercent(float _float);
    static std::string ExToAdditionalPercentStr(float _float);
    // _otherFloat < _float + eps and _float - eps < _otherFloat, each sum rounded to float: with the
    // default epsilon only values near zero can compare equal.
    static bool ExEqualWithEpsilon(float _float, float _otherFloat,
                                   float _epsilon = std::numeric_limits<float>::denorm_min());
    // Compares sign bits, so 0 and -0 differ.
    static bool ExSameSign(float _float, float _otherFloat);
};

} // namespace Brindell::Maths
