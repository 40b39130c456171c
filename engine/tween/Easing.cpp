/*
 * Maps a tween's progress to its eased value. Most curves build on small in-curves over [0, 1]: an
 * out-curve mirrors one as 1 - f(1 - t), and an in-out curve joins two half-size copies. Bounce
 * works the other way round, its in-curve being the mirror of its out-curve, and Back is written
 * out directly. Evaluate settles both ends, then picks the curve; no state is kept between calls.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas of equal steepness, each shifted in time and lifted so that neighbours meet at 1.
// At _t = 1 / 2.75 the first gives 1, and the second starts there too, with 0.25 + 0.75.
float OutBounce(float _t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (_t < 1.0f / d)
        return n * _t * _t;
    if (_t < 2.0f / d)
    {
        _t -= 1.5f / d;
        return n * _t * _t + 0.75f;
    }
    if (_t < 2.5f / d)
    {
        _t -= 2.25f / d;
        return n * _t * _t + 0.9375f;
    }
    _t -= 2.625f / d;
    return n * _t * _t + 0.984375f;
}

// The in-curve of an elastic: a decaying sine that ends on 1 after _t reaches 1.
float InElastic(float _t, float _amplitude, float _period)
{
    if (_t <= 0.0f)
        return 0.0f;
    if (_t >= 1.0f)
        return 1.0f;
    // The shift makes the sine reach 1 / amplitude at the end, so the curve lands on 1: amplitude
    // 2 and period 0.3 give 0.025. Below 1 the inverse has no arcsine, so the amplitude is raised
    // to 1, whose shift is a quarter period.
    float shift = 0.0f;
    float amplitude = _amplitude;
    if (amplitude < 1.0f)
    {
        amplitude = 1.0f;
        shift = _period / 4.0f;
    }
    else
    {
        shift = _period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    const float t = _t - 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * (2.0f * kPi) / _period));
}

// The halves meet at 0.5 because _in(1) is 1. With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
// The pointer takes curves of one argument only, so Evaluate joins the elastic halves itself.
float InOut(float (*_in)(float), float _t)
{
    return _t < 0.5f ? _in(_t * 2.0f) * 0.5f : 1.0f - _in((1.0f - _t) * 2.0f) * 0.5f;
}

float InSine(float _t)
{
    return 1.0f - std::cos(_t * kHalfPi);
}
float InQuad(float _t)
{
    return _t * _t;
}
float InCubic(float _t)
{
    return _t * _t * _t;
}
float InQuart(float _t)
{
    return _t * _t * _t * _t;
}
float InQuint(float _t)
{
    return _t * _t * _t * _t * _t;
}
float InExpo(float _t)
{
    // Two to the power -10 is about 0.001, not 0, so the start needs its own case.
    return _t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (_t - 1.0f));
}
float InCirc(float _t)
{
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - _t * _t));
}
float InBounce(float _t)
{
    return 1.0f - OutBounce(1.0f - _t);
}
} // namespace

float Easing::Evaluate(Ease _ease, float _t, float _overshootOrAmplitude, float _period)
{
    // The end points are exact whatever the curve's arithmetic gives there.
    if (_t <= 0.0f)
        return 0.0f;
    if (_t >= 1.0f)
        return 1.0f;
    const float s = _overshootOrAmplitude;
    switch (_ease)
    {
    case Ease::Linear:
        return _t;
    case Ease::InSine:
        return InSine(_t);
    case Ease::OutSine:
        return std::sin(_t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * _t) - 1.0f);
    case Ease::InQuad:
        return InQuad(_t);
    case Ease::OutQuad:
        return 1.0f - InQuad(1.0f - _t);
    case Ease::InOutQuad:
        return InOut(InQuad, _t);
    case Ease::InCubic:
        return InCubic(_t);
    case Ease::OutCubic:
        return 1.0f - InCubic(1.0f - _t);
    case Ease::InOutCubic:
        return InOut(InCubic, _t);
    case Ease::InQuart:
        return InQuart(_t);
    case Ease::OutQuart:
        return 1.0f - InQuart(1.0f - _t);
    case Ease::InOutQuart:
        return InOut(InQuart, _t);
    case Ease::InQuint:
        return InQuint(_t);
    case Ease::OutQuint:
        return 1.0f - InQuint(1.0f - _t);
    case Ease::InOutQuint:
        return InOut(InQuint, _t);
    case Ease::InExpo:
        return InExpo(_t);
    case Ease::OutExpo:
        return 1.0f - InExpo(1.0f - _t);
    case Ease::InOutExpo:
        return InOut(InExpo, _t);
    case Ease::InCirc:
        return InCirc(_t);
    case Ease::OutCirc:
        return 1.0f - InCirc(1.0f - _t);
    case Ease::InOutCirc:
        return InOut(InCirc, _t);
    case Ease::InBack:
        // Negative until _t passes s / (s + 1): with s = 1.70158, _t = 0.5 gives about -0.088.
        return _t * _t * ((s + 1.0f) * _t - s);
    case Ease::OutBack:
    {
        const float t = _t - 1.0f;
        return t * t * ((s + 1.0f) * t + s) + 1.0f;
    }
    case Ease::InOutBack:
    {
        // Both halves give 0.5 at the middle whatever k is, so the join has no jump.
        const float k = s * 1.525f;
        float t = _t * 2.0f;
        if (t < 1.0f)
            return 0.5f * (t * t * ((k + 1.0f) * t - k));
        t -= 2.0f;
        return 0.5f * (t * t * ((k + 1.0f) * t + k) + 2.0f);
    }
    case Ease::InElastic:
        return InElastic(_t, s, _period > 0.0f ? _period : 0.3f);
    case Ease::OutElastic:
        return 1.0f - InElastic(1.0f - _t, s, _period > 0.0f ? _period : 0.3f);
    case Ease::InOutElastic:
    {
        const float period = _period > 0.0f ? _period : 0.45f;
        return _t < 0.5f ? InElastic(_t * 2.0f, s, period) * 0.5f
                         : 1.0f - InElastic((1.0f - _t) * 2.0f, s, period) * 0.5f;
    }
    case Ease::InBounce:
        return InBounce(_t);
    case Ease::OutBounce:
        return OutBounce(_t);
    case Ease::InOutBounce:
        return InOut(InBounce, _t);
    }
    return _t;
}

} // namespace Engine
