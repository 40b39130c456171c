// A path through space that a moving view can follow: its length between two points of its course,
// a point by its share of the course, and a point by the distance walked along it.
#pragma once

#include <glm/vec3.hpp>

namespace Brindell::Zintar2::App
{

class SpacialPath
{
  public:
    virtual ~SpacialPath() = default;
    virtual float GetLength(float _startPercent, float _endPercent) const = 0;
    virtual glm::vec3 GetPointAtPercent(float _percent) const = 0;
    // The length actually walked (the whole path when it is shorter than _distance).
    virtual float GetPointAtDistance(float _distance, glm::vec3& _position) const = 0;
};

} // namespace Brindell::Zintar2::App
