// Angular sort of polygon points.
#include "brindell/Maths/Runtime/Geometry/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brindell::Maths::Geometry
{

float Polygon::IsLeft(const glm::vec2& _p0, const glm::vec2& _a, const glm::vec2& _b)
{
    return (_a.x - _p0.x) * (_b.y - _p0.y) - (_a.y - _p0.y) * (_b.x - _p0.x);
}

int Polygon::CompareSquareMagnitudes(const glm::vec2& _p0, const glm::vec2& _a, const glm::vec2& _b)
{
    const glm::vec2 toA = _p0 - _a;
    const glm::vec2 toB = _p0 - _b;
    const float a = toA.x * toA.x + toA.y * toA.y;
    const float b = toB.x * toB.x + toB.y * toB.y;
    return a < b ? -1 : (a > b ? 1 : 0);
}

int Polygon::AngleCompare(const glm::vec2& _p0, const glm::vec2& _a, const glm::vec2& _b)
{
    const float side = IsLeft(_p0, _a, _b);
    const float magnitude = std::fabs(side);
    if (magnitude < std::max(1e-6f * magnitude, 8.0f * std::numeric_limits<float>::denorm_min()))
        return CompareSquareMagnitudes(_p0, _a, _b);
    return side >= 0.0f ? 1 : -1;
}

void Polygon::SortPoints(std::vector<glm::vec2>& _points)
{
    glm::vec2 p0(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
    for (const glm::vec2& point : _points)
    {
        if (point.y < p0.y)
            p0 = point;
        else if (point.y == p0.y && point.x > p0.x)
            p0.x = point.x;
    }
    // A merge sort: an angular order over points that are not all on one side of p0 is not a strict
    // weak order, and a merge never walks outside the list whatever the comparisons say.
    std::stable_sort(_points.begin(), _points.end(),
                     [&p0](const glm::vec2& _a, const glm::vec2& _b)
                     { return AngleCompare(p0, _a, _b) < 0; });
}

} // namespace Brindell::Maths::Geometry
