// Facing a tagged object. A frozen-axis mode with no facing object skips the frame.
#include "brindell/GameObjects/Runtime/ObjectLookAt.h"

#include "engine/scene/GameObject.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Brindell::GameObjects
{

// Turns an object toward a tagged one in LateUpdate. FacingObject gets the target through
// FindTaggedObject, which searches again only while the cached reference is empty. With all axes
// free the object looks straight at the target; otherwise the target's direction is taken into
// local space and turned into one angle about the chosen axis.
Engine::GameObject* FindTaggedObject(Engine::ObjectRef<Engine::GameObject>& _cached, const std::string& _tag)
{
    if (!_cached)
        _cached = Engine::GameObject::FindWithTag(_tag);
    return _cached.Get();
}

void ObjectLookAt::SetFacingCameraTag(std::string _facingObjectTag)
{
    facingObjectTag = std::move(_facingObjectTag);
    // Dropping the cached object makes the next FacingObject call search with the new tag.
    facingObject = nullptr;
}

Engine::GameObject* ObjectLookAt::FacingObject()
{
    return FindTaggedObject(facingObject, facingObjectTag);
}

void ObjectLookAt::LateUpdate()
{
    Engine::Transform& transform = GetTransform();
    const glm::quat offset = Engine::Transform::Euler({rotationXAngle, rotationYAngle, rotationZAngle});
    Engine::GameObject* facing = FacingObject();
    if (axisMethod == AxisMethod::AllAxis)
    {
        // With no tagged object this mode faces the world origin.
        const glm::vec3 target = facing != nullptr ? facing->GetTransform().GetPosition() : glm::vec3(0.0f);
        const glm::vec3 direction = target - transform.GetPosition();
        // A target at the object's own position gives no direction to look in.
        if (glm::length(direction) <= 1e-5f)
            return;
        transform.LookAt(target);
        transform.SetRotation(transform.GetRotation() * offset);
        return;
    }
    if (facing == nullptr)
        return;
    glm::vec3 local = transform.InverseTransformPoint(facing->GetTransform().GetPosition());
    const float length = glm::length(local);
    // A target at the origin of local space becomes a zero vector, which the projection check
    // below then rejects.
    local = length <= 1e-5f ? glm::vec3(0.0f) : local / length;
    glm::vec3 axis;
    glm::vec3 reference;
    switch (axisMethod)
    {
    case AxisMethod::FreezeLocalXAxis:
        axis = {1.0f, 0.0f, 0.0f};
        reference = {0.0f, 1.0f, 0.0f};
        break;
    case AxisMethod::FreezeLocalYAxis:
        axis = {0.0f, 1.0f, 0.0f};
        reference = {0.0f, 0.0f, 1.0f};
        break;
    default:
        axis = {0.0f, 0.0f, 1.0f};
        reference = {1.0f, 0.0f, 0.0f};
        break;
    }
    // Removing the part along the axis leaves the direction in the plane of rotation. With the Y
    // axis and a target at local (1, 0, 0), the reference is (0, 0, 1), the cross product gives 1
    // along Y and the dot product 0, so the angle is 90 degrees.
    const glm::vec3 projected = local - axis * glm::dot(local, axis);
    if (glm::length(projected) <= 1e-5f)
        return;
    const float angle = glm::degrees(
        std::atan2(glm::dot(glm::cross(reference, projected), axis), glm::dot(reference, projected)));
    transform.Rotate(axis * angle, false);
    transform.Rotate({rotationXAngle, rotationYAngle, rotationZAngle}, false);
}

} // namespace Brindell::GameObjects
