/*
 * Derives the view and projection matrices from the camera's fields at each call, caching nothing,
 * so a changed field shows in the next result. Pixel conversions use the product of the two,
 * forwards or inverted, and so match only for the same width and height. Narrow-screen widening
 * applies to both kinds of lens.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

void Camera::LookAt(const glm::vec3& _target, const glm::vec3& _up)
{
    const glm::mat4 view = glm::lookAt(position, _target, _up);
    // The view turns world axes into camera axes; rotation holds the reverse. A target at the
    // camera's position, or straight along _up, leaves no direction to build from.
    rotation = glm::quat_cast(glm::inverse(glm::mat3(view)));
}

glm::vec3 Camera::Forward() const
{
    return rotation * glm::vec3(0.0f, 0.0f, -1.0f);
}

glm::mat4 Camera::ViewMatrix() const
{
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

float Camera::FieldOfViewAt(float _aspect) const
{
    if (minimumAspect <= 0.0f || _aspect <= 0.0f || _aspect >= minimumAspect)
        return fieldOfView;
    // Keeps the width seen at minimumAspect: 60 degrees with a minimum of 1.6 at aspect 0.8
    // doubles the tangent, giving about 98.2 degrees.
    const float halfTangent = std::tan(glm::radians(fieldOfView) * 0.5f) * minimumAspect / _aspect;
    return glm::degrees(2.0f * std::atan(halfTangent));
}

glm::mat4 Camera::ProjectionMatrix(float _aspect) const
{
    if (orthographic)
    {
        const float widening = minimumAspect > 0.0f && _aspect > 0.0f && _aspect < minimumAspect
                                   ? minimumAspect / _aspect
                                   : 1.0f;
        const float h = orthographicSize * widening;
        const float w = h * _aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(FieldOfViewAt(_aspect)), _aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& _world, int _width, int _height) const
{
    const float aspect = _height > 0 ? static_cast<float>(_width) / _height : 1.0f;
    const glm::vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * glm::vec4(_world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Measured along the view from the camera, not the near plane; negative means behind, where a
    // perspective x and y come out mirrored.
    const float distance = glm::dot(_world - position, Forward());
    return {(ndc.x + 1.0f) * 0.5f * _width, (ndc.y + 1.0f) * 0.5f * _height, distance};
}

std::optional<glm::vec3> Camera::ScreenToWorldPointOnPlane(const glm::vec2& _screen, int _width, int _height,
                                                           const glm::vec3& _point,
                                                           const glm::vec3& _normal) const
{
    const float aspect = _height > 0 ? static_cast<float>(_width) / _height : 1.0f;
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
    const glm::vec2 ndc{_screen.x / _width * 2.0f - 1.0f, _screen.y / _height * 2.0f - 1.0f};
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 direction = glm::vec3(farPoint) / farPoint.w - origin;
    const float facing = glm::dot(direction, _normal);
    if (std::abs(facing) < 1e-12f)
        return std::nullopt;
    // A fraction of the way from near to far point, unclamped: a plane behind the origin or past
    // the far end still gives a hit.
    const float along = glm::dot(_point - origin, _normal) / facing;
    return origin + direction * along;
}

} // namespace Engine
