// A camera: where it stands and looks, its lens (perspective or orthographic) and what it clears
// to; converts between screen pixels (origin bottom left) and the world.
#pragma once

#include "engine/render/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace Engine
{

class Camera
{
  public:
    glm::vec3 position{0.0f, 0.0f, 10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f}; // identity looks down -Z
    float fieldOfView = 60.0f;                  // vertical, degrees
    // The narrowest view the lens keeps (width over height, 0: none): on a narrower screen the view
    // widens vertically so that it still shows as much across as at this aspect, the way a camera whose
    // whole sensor must stay in the picture does. A portrait window then sees all of what a landscape one
    // sees across.
    float minimumAspect = 0.0f;
    float nearClip = 0.1f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    bool clearColor = true;
    bool clearDepth = true;

    void LookAt(const glm::vec3& _target, const glm::vec3& _up = {0.0f, 1.0f, 0.0f});
    glm::vec3 Forward() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float _aspect) const;
    // The vertical field of view, in degrees, used at that aspect.
    float FieldOfViewAt(float _aspect) const;

    // Pixels (x from the left, y from the bottom, z the distance in front) of a world point.
    glm::vec3 WorldToScreenPoint(const glm::vec3& _world, int _width, int _height) const;
    // The world point where the ray through a screen pixel meets the plane (_point, _normal).
    std::optional<glm::vec3> ScreenToWorldPointOnPlane(const glm::vec2& _screen, int _width, int _height,
                                                       const glm::vec3& _point,
                                                       const glm::vec3& _normal) const;
};

} // namespace Engine
