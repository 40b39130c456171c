// A cubic curve from a start point to an end point, bent by two tangent points: what flying rewards
// travel along. All arithmetic is single precision and the parameter is never clamped.
#pragma once

#include "game/app/SpacialPath.h"

#include <glm/vec3.hpp>

namespace Brindell::Zintar2::App
{

class Bezier : public SpacialPath
{
  public:
    static constexpr int DEFAULT_LENGTH_STEPS = 20;
    static constexpr int DEFAULT_DISTANCE_PRECISION = 10;

    glm::vec3 startPoint{0.0f};
    glm::vec3 tangentStartPoint{0.0f};
    glm::vec3 tangentEndPoint{0.0f};
    glm::vec3 endPoint{0.0f};

    Bezier() = default;
    Bezier(const glm::vec3& _startPoint, const glm::vec3& _p1, const glm::vec3& _p2,
           const glm::vec3& _endPoint);
    void UpdatePath(const glm::vec3& _startPoint, const glm::vec3& _p1, const glm::vec3& _p2,
                    const glm::vec3& _endPoint);

    glm::vec3 GetPointAtPercent(float _percent) const override;
    // A third of the derivative (the difference of the last two de Casteljau points).
    glm::vec3 GetTangentAtPercent(float _percent) const;
    // The derivative.
    glm::vec3 GetTangent2AtPercent(float _percent) const;

    float GetLength(float _startPercent, float _endPercent) const override
    {
        return GetLength(DEFAULT_LENGTH_STEPS, _startPercent, _endPercent);
    }
    // A polyline of _step equal parameter steps; 0 for no step.
    float GetLength(int _step, float _startPercent, float _endPercent) const;
    float GetStraightDistance() const { return GetLength(1, 0.0f, 1.0f); }

    float GetPointAtDistance(float _amount, glm::vec3& _position) const override
    {
        return GetPointAtDistance(_amount, _position, DEFAULT_DISTANCE_PRECISION);
    }
    float GetPointAtDistance(float _amount, glm::vec3& _position, int _precision) const;

    static glm::vec3 ComputeBezierPoint(float _percentCompletion, const glm::vec3& _p0, const glm::vec3& _p1,
                                        const glm::vec3& _p2, const glm::vec3& _p3);
    static glm::vec3 GetTangent(float _t, const glm::vec3& _p0, const glm::vec3& _p1, const glm::vec3& _p2,
                                const glm::vec3& _p3);
    static glm::vec3 GetTangent2(float _percentCompletion, const glm::vec3& _p0, const glm::vec3& _p1,
                                 const glm::vec3& _p2, const glm::vec3& _p3);
};

} // namespace Brindell::Zintar2::App
