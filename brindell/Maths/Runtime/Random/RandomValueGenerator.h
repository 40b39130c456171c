// An authored random float: a minimum, a maximum and a curve that shapes the draws between them. The
// curve is any keyframed curve with Evaluate(float) over [0, 1]. Draws are not seeded.
#pragma once

#include "engine/core/Random.h"

#include <concepts>
#include <string>

namespace Brindell::Maths::Randomization
{

template <class Curve>
requires requires(const Curve& _curve, float _time)
{
    {
        _curve.Evaluate(_time)
        } -> std::convertible_to<float>;
}
struct RandomValueGenerator
{
    std::string editorName;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Curve distributionCurve{};

    float GetValue() const
    {
        const float shaped = static_cast<float>(distributionCurve.Evaluate(Engine::Random::Value()));
        return minValue + shaped * (maxValue - minValue);
    }
};

} // namespace Brindell::Maths::Randomization
