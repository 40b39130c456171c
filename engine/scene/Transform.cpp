/*
 * Derives world placement from local position, rotation and scale by walking up the parents, and
 * solves world-space writes back into local values. Parent and child links are read from the
 * owning GameObject, while root objects sit in their scene's list. Writes to the local values are
 * followed by Moved(), which bumps one counter shared by all transforms, so a matrix cached at an
 * older count is recomputed when next asked for. Reparenting goes through the SceneManager, which
 * hands over ownership of the object.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
// Wraps an angle into [0, 360): 725 gives 5, and -30 stays -30 after fmod, which keeps the sign,
// then becomes 330.
float NormalizedDegrees(float _degrees)
{
    float wrapped = std::fmod(_degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // fmod of a tiny negative angle gives 360 after the shift; read it as 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
} // namespace

Transform* Transform::GetParent() const
{
    GameObject* parent = m_owner->m_parent;
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

// Asking for the current parent changes nothing, not even the sibling order. A null parent makes
// the object a root of the scene it is already in; otherwise it joins the new parent's scene.
void Transform::SetParent(Transform* _parent, bool _worldPositionStays)
{
    GameObject& object = *m_owner;
    GameObject* newParent = _parent != nullptr ? &_parent->GetGameObject() : nullptr;
    if (newParent == object.m_parent)
        return;
    // IsChildOf is also true for the transform itself, so this one test rejects both
    // self-parenting and a cycle, which would make the walks up the parents endless.
    if (_parent != nullptr && _parent->IsChildOf(*this))
    {
        Log::Error("Transform.SetParent: \"" + object.GetName() +
                   "\" cannot go under itself or its own child \"" + newParent->GetName() + "\"");
        return;
    }
    // Read before the move: afterwards the getters would combine the same local values with the
    // new parent.
    const glm::vec3 position = GetPosition();
    const glm::quat rotation = GetRotation();
    const glm::vec3 scale = GetLossyScale();

    SceneManager& manager = object.m_scene->GetManager();
    Scene& scene = newParent != nullptr ? *newParent->m_scene : *object.m_scene;
    // Detach hands over the owning pointer and Attach stores it under the new owner, so the object
    // itself is moved, not copied, and references to it stay valid.
    manager.Attach(manager.Detach(object), newParent, scene);

    if (_worldPositionStays)
    {
        SetPosition(position);
        SetRotation(rotation);
        // Scale is divided axis by axis: a world scale of 6 under a parent scale of 2 becomes a
        // local 3. On an axis where the parent's scale is zero no quotient exists, so the world
        // value is stored as it is.
        const glm::vec3 parentScale = _parent != nullptr ? _parent->GetLossyScale() : glm::vec3(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            m_localScale[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : scale[axis];
        Moved();
    }
    // The new parent may differ in its active state, so the object's own state is worked out again
    // once its placement is final.
    manager.RefreshActivation(object);
}

int Transform::GetChildCount() const
{
    return static_cast<int>(m_owner->m_children.size());
}

Transform* Transform::GetChild(int _index) const
{
    if (_index < 0 || _index >= GetChildCount())
    {
        Log::Error("Transform.GetChild: index " + std::to_string(_index) + " is out of range for \"" +
                   m_owner->GetName() + "\"");
        return nullptr;
    }
    return &m_owner->m_children[static_cast<std::size_t>(_index)]->GetTransform();
}

int Transform::GetSiblingIndex() const
{
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == m_owner)
            return static_cast<int>(i);
    return 0;
}

// The index is clamped, so out-of-range values mean first or last. Only the order in the owning
// list changes, so cached matrices stay valid.
void Transform::SetSiblingIndex(int _index)
{
    auto& siblings = Siblings();
    const int from = GetSiblingIndex();
    const int to = std::clamp(_index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    auto moved = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The target counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    siblings.insert(siblings.begin() + to, std::move(moved));
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

Transform& Transform::GetRoot()
{
    Transform* root = this;
    while (Transform* parent = root->GetParent())
        root = parent;
    return *root;
}

bool Transform::IsChildOf(const Transform& _ancestor) const
{
    for (const Transform* node = this; node != nullptr; node = node->GetParent())
        if (node == &_ancestor)
            return true;
    return false;
}

// Takes one name per pass and descends to the first child that has it, without trying later
// children of the same name if the rest of the path fails. An empty path gives null, and a
// trailing slash is ignored.
Transform* Transform::Find(std::string_view _path) const
{
    const Transform* node = this;
    while (!_path.empty())
    {
        const std::size_t slash = _path.find('/');
        const std::string_view name = _path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : node->m_owner->m_children)
        {
            if (child->GetName() == name)
            {
                next = &child->GetTransform();
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        node = next;
        _path = slash == std::string_view::npos ? std::string_view() : _path.substr(slash + 1);
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

glm::vec3 Transform::GetPosition() const
{
    const Transform* parent = GetParent();
    if (parent == nullptr)
        return m_localPosition;
    return glm::vec3(parent->GetLocalToWorldMatrix() * glm::vec4(m_localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& _position)
{
    const Transform* parent = GetParent();
    m_localPosition = parent == nullptr ? _position : parent->InverseTransformPoint(_position);
    Moved();
}

glm::quat Transform::GetRotation() const
{
    const Transform* parent = GetParent();
    return parent == nullptr ? m_localRotation : parent->GetRotation() * m_localRotation;
}

// World rotation is parent times local, so the local one is the parent's inverse times the wanted
// rotation; normalizing keeps rounding errors from building up.
void Transform::SetRotation(const glm::quat& _rotation)
{
    const Transform* parent = GetParent();
    m_localRotation =
        parent == nullptr ? _rotation : glm::normalize(glm::inverse(parent->GetRotation()) * _rotation);
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation)
{
    SetPosition(_position);
    SetRotation(_rotation);
}

// Multiplies scales per axis and leaves rotations out.
glm::vec3 Transform::GetLossyScale() const
{
    const Transform* parent = GetParent();
    return parent == nullptr ? m_localScale : parent->GetLossyScale() * m_localScale;
}

glm::mat4 Transform::GetLocalMatrix() const
{
    // Built as translation times rotation times scale, so a point is scaled first, then turned,
    // then moved.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), m_localPosition);
    matrix *= glm::mat4_cast(m_localRotation);
    return glm::scale(matrix, m_localScale);
}

glm::mat4 Transform::GetLocalToWorldMatrix() const
{
    // Nothing has moved since it was worked out: the same product of the same matrices.
    if (m_localToWorldAt == s_placement)
        return m_localToWorld;
    const Transform* parent = GetParent();
    // The recursion also fills the parents' caches, so siblings asked at the same count reuse
    // them. The stored count starts at 0 and the shared one at 1, so the first call computes.
    m_localToWorld =
        parent == nullptr ? GetLocalMatrix() : parent->GetLocalToWorldMatrix() * GetLocalMatrix();
    m_localToWorldAt = s_placement;
    return m_localToWorld;
}

glm::mat4 Transform::GetWorldToLocalMatrix() const
{
    return glm::inverse(GetLocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& _point) const
{
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(_point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& _point) const
{
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(_point, 1.0f));
}

// Uses rotation alone, so position and scale have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& _direction) const
{
    return GetRotation() * _direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& _direction) const
{
    return glm::inverse(GetRotation()) * _direction;
}

// A local offset is turned but not scaled, so its length is in world units.
void Transform::Translate(const glm::vec3& _offset, bool _inWorldSpace)
{
    SetPosition(GetPosition() + (_inWorldSpace ? _offset : GetRotation() * _offset));
}

void Transform::Rotate(const glm::vec3& _degrees, bool _inWorldSpace)
{
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (_inWorldSpace)
        SetRotation(Euler(_degrees) * GetRotation());
    else
        SetLocalRotation(glm::normalize(m_localRotation * Euler(_degrees)));
}

void Transform::LookAt(const glm::vec3& _target, const glm::vec3& _worldUp)
{
    SetRotation(LookRotation(_target - GetPosition(), _worldUp));
}

glm::quat Transform::Euler(const glm::vec3& _degrees)
{
    const glm::vec3 radians = glm::radians(_degrees);
    return glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f)) *
           glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
           glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

// Extracts in the same Y, X, Z order that Euler multiplies in, so the two match; the result is
// stored as x pitch, y yaw, z roll. A yaw of -90 reads back as 270.
glm::vec3 Transform::ToEulerAngles(const glm::quat& _rotation)
{
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(_rotation)), yaw, pitch, roll);
    return glm::vec3(NormalizedDegrees(glm::degrees(pitch)), NormalizedDegrees(glm::degrees(yaw)),
                     NormalizedDegrees(glm::degrees(roll)));
}

glm::quat Transform::LookRotation(const glm::vec3& _forward, const glm::vec3& _up)
{
    if (glm::length(_forward) < 1e-6f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = glm::normalize(_forward);
    // With up along y and forward along z this gives x, the axis Right() returns for an unrotated
    // object.
    glm::vec3 right = glm::cross(_up, forward);
    if (glm::length(right) < 1e-6f)
    {
        // Looking straight along the up axis: any right angle to it will do.
        right = glm::cross(
            std::abs(forward.z) < 0.9f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(1.0f, 0.0f, 0.0f), forward);
    }
    right = glm::normalize(right);
    // Recomputed from the other two so that the three axes are perpendicular even when the given
    // up was slanted.
    const glm::vec3 up = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() const
{
    return m_owner->m_parent != nullptr ? m_owner->m_parent->m_children : m_owner->m_scene->m_roots;
}

} // namespace Engine
