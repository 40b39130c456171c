/*
 * Evaluates a cubic curve from a start point, two control points and an end point. The methods
 * that take a percent pass the stored points to static functions, which also work on points given
 * directly. Length and distance are found by sampling the curve afresh on each call, so UpdatePath
 * may change the points at any time. A percent is the curve's own parameter, not a share of its
 * length: 0.5 need not be half-way along.
 */
#include "game/app/Bezier.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Brindell::Zintar2::App
{

Bezier::Bezier(const glm::vec3& _startPoint, const glm::vec3& _p1, const glm::vec3& _p2,
               const glm::vec3& _endPoint)
{
    UpdatePath(_startPoint, _p1, _p2, _endPoint);
}

void Bezier::UpdatePath(const glm::vec3& _startPoint, const glm::vec3& _p1, const glm::vec3& _p2,
                        const glm::vec3& _endPoint)
{
    startPoint = _startPoint;
    tangentStartPoint = _p1;
    tangentEndPoint = _p2;
    endPoint = _endPoint;
}

// Weights the four points by terms that add up to 1; at 0.5 they are 1/8, 3/8, 3/8 and 1/8. _t is
// not clamped, so values outside 0 to 1 continue the curve beyond its ends.
glm::vec3 Bezier::ComputeBezierPoint(float _t, const glm::vec3& _p0, const glm::vec3& _p1,
                                     const glm::vec3& _p2, const glm::vec3& _p3)
{
    const float u = 1.0f - _t;
    return u * u * u * _p0 + 3.0f * u * u * _t * _p1 + 3.0f * u * _t * _t * _p2 + _t * _t * _t * _p3;
}

// Interpolates between the points repeatedly until two remain, and returns their difference. This
// is a third of the derivative that GetTangent2 gives: same direction, different length, and
// neither is normalised. For points at x = 0, 1, 2, 3 this gives 1 and GetTangent2 gives 3.
glm::vec3 Bezier::GetTangent(float _t, const glm::vec3& _p0, const glm::vec3& _p1, const glm::vec3& _p2,
                             const glm::vec3& _p3)
{
    const glm::vec3 p01 = _p0 + (_p1 - _p0) * _t;
    const glm::vec3 p12 = _p1 + (_p2 - _p1) * _t;
    const glm::vec3 p23 = _p2 + (_p3 - _p2) * _t;
    const glm::vec3 p012 = p01 + (p12 - p01) * _t;
    const glm::vec3 p123 = p12 + (p23 - p12) * _t;
    return p123 - p012;
}

glm::vec3 Bezier::GetTangent2(float _t, const glm::vec3& _p0, const glm::vec3& _p1, const glm::vec3& _p2,
                              const glm::vec3& _p3)
{
    const float u = 1.0f - _t;
    return 3.0f * u * u * (_p1 - _p0) + 6.0f * u * _t * (_p2 - _p1) + 3.0f * _t * _t * (_p3 - _p2);
}

glm::vec3 Bezier::GetPointAtPercent(float _percent) const
{
    return ComputeBezierPoint(_percent, startPoint, tangentStartPoint, tangentEndPoint, endPoint);
}

glm::vec3 Bezier::GetTangentAtPercent(float _percent) const
{
    return GetTangent(_percent, startPoint, tangentStartPoint, tangentEndPoint, endPoint);
}

glm::vec3 Bezier::GetTangent2AtPercent(float _percent) const
{
    return GetTangent2(_percent, startPoint, tangentStartPoint, tangentEndPoint, endPoint);
}

// Adds up straight pieces between _step + 1 samples, so on a bend it falls a little short and gets
// closer with more steps. One step gives just the straight distance between the two samples.
float Bezier::GetLength(int _step, float _startPercent, float _endPercent) const
{
    if (_step <= 0)
        return 0.0f;
    float length = 0.0f;
    const float span = _endPercent - _startPercent;
    glm::vec3 previous = GetPointAtPercent(_startPercent);
    for (int i = 1; i <= _step; ++i)
    {
        const glm::vec3 point =
            GetPointAtPercent(_startPercent + span * static_cast<float>(i) / static_cast<float>(_step));
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

float Bezier::GetPointAtDistance(float _amount, glm::vec3& _position, int _precision) const
{
    // Stays the answer unless the walk reaches _amount; the returned length is then what was
    // walked, not what was asked for.
    _position = endPoint;
    if (_amount == 0.0f)
    {
        _position = startPoint;
        return 0.0f;
    }
    // The sampling gets finer as _amount shrinks: ends 10 apart, precision 10 and _amount 2 give
    // 50 steps of 0.02.
    const float steps = glm::distance(startPoint, endPoint) * static_cast<float>(_precision) / _amount;
    // Written as a negation so that a NaN is caught too.
    if (!(steps >= 1.0f))
        return 0.0f;
    float walked = 0.0f;
    glm::vec3 previous = startPoint;
    for (int k = 1; static_cast<float>(k) <= steps; ++k)
    {
        const glm::vec3 point = GetPointAtPercent(static_cast<float>(k) / steps);
        const float segment = glm::distance(previous, point);
        if (walked + segment > _amount)
        {
            // For a positive _amount, walked has not passed it yet, so segment is above zero here.
            // With _amount 2, walked 1.9 and segment 0.2, the fraction is 0.5; at step 10 of 50
            // that gives percent 0.19.
            const float fraction = (_amount - walked) / segment;
            const float percent =
                std::clamp((static_cast<float>(k) - 1.0f) / steps + fraction / steps, 0.0f, 1.0f);
            _position = GetPointAtPercent(percent);
            return walked + segment * fraction;
        }
        walked += segment;
        previous = point;
    }
    return walked;
}

} // namespace Brindell::Zintar2::App
