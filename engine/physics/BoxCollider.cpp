/*
 * Finds where world-space rays hit boxes that their objects may move, turn and scale. Enabling a
 * collider adds its pointer to one shared list and disabling removes it; the list owns nothing.
 * RaycastAll walks that list, lets Raycast test each box in the box's own space, and keeps the
 * closest hit by world distance.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

std::vector<BoxCollider*>& BoxCollider::liveColliders()
{
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

void BoxCollider::OnEnable()
{
    liveColliders().push_back(this);
}

void BoxCollider::OnDisable()
{
    std::erase(liveColliders(), this);
}

std::optional<RaycastHit> BoxCollider::Raycast(const glm::vec3& _origin, const glm::vec3& _direction,
                                               float _maxDistance) const
{
    // The slab test in the box's own space, where it is axis-aligned.
    const glm::mat4 toLocal = GetTransform().GetWorldToLocalMatrix();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(_origin, 1.0f)) - center;
    // With w = 0 the translation is left out. The result is not normalized, so the same t marks
    // the same point on the local and the world ray.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(_direction, 0.0f));
    const glm::vec3 half = size * 0.5f;
    float nearT = -std::numeric_limits<float>::infinity();
    float farT = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
    {
        // The ray runs along this pair of faces: dividing would blow up, and it can only hit if it
        // starts between them.
        if (std::abs(direction[axis]) < 1e-9f)
        {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis])
                return std::nullopt;
            continue;
        }
        float t1 = (-half[axis] - origin[axis]) / direction[axis];
        float t2 = (half[axis] - origin[axis]) / direction[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        // The ray is inside the box from its last entry to its first exit. With size 1, origin x =
        // -2 and direction x = 1, this axis gives 1.5 to 2.5.
        nearT = std::max(nearT, t1);
        farT = std::min(farT, t2);
        if (nearT > farT)
            return std::nullopt;
    }
    // A negative nearT means the ray starts inside, so the exit face is reported; if farT is
    // negative too, the box lies behind.
    const float t = nearT >= 0.0f ? nearT : farT;
    if (t < 0.0f)
        return std::nullopt;
    // t is in units of the local direction: the world distance follows from the world direction's length.
    const glm::vec3 point = _origin + _direction * t;
    const float distance = glm::length(point - _origin);
    if (distance > _maxDistance)
        return std::nullopt;
    return RaycastHit{const_cast<BoxCollider*>(this), point, distance};
}

std::optional<RaycastHit> BoxCollider::RaycastAll(const glm::vec3& _origin, const glm::vec3& _direction,
                                                  float _maxDistance)
{
    std::optional<RaycastHit> nearest;
    for (const BoxCollider* collider : liveColliders())
        if (auto hit = collider->Raycast(_origin, _direction, _maxDistance);
            hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    return nearest;
}

} // namespace Engine
