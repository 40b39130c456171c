// Ordering a polygon's points by angle around its lowest point.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Brindell::Maths::Geometry
{

class Polygon
{
  public:
    Polygon() = delete;

    // In place, by angle around the lowest point (the rightmost among equals): a point comes before those
    // clockwise of it, and collinear points nearest first.
    static void SortPoints(std::vector<glm::vec2>& _points);

  private:
    static int AngleCompare(const glm::vec2& _p0, const glm::vec2& _a, const glm::vec2& _b);
    static float IsLeft(const glm::vec2& _p0, const glm::vec2& _a, const glm::vec2& _b);
    static int CompareSquareMagnitudes(const glm::vec2& _p0, const glm::vec2& _a, const glm::vec2& _b);
};

} // namespace Brindell::Maths::Geometry
