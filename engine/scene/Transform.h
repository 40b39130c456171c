// An object's place in the hierarchy and in space: local position, rotation (a quaternion) and scale
// relative to the parent, world values derived through the parents. Euler angles are degrees applied
// about z, then x, then y, and read back in [0, 360).
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{

class GameObject;

class Transform
{
  public:
    explicit Transform(GameObject& _owner) : m_owner(&_owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *m_owner; }

    // Hierarchy.
    Transform* GetParent() const;
    // With _worldPositionStays the world position, rotation and scale are kept; otherwise the local ones.
    // Parenting under itself or a descendant is refused and logged.
    void SetParent(Transform* _parent, bool _worldPositionStays = true);
    int GetChildCount() const;
    Transform* GetChild(int _index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int _index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& GetRoot();
    bool IsChildOf(const Transform& _ancestor) const; // true for itself, as the engine's users expect
    // A direct child by name, or a path of names below this one ("Panel/Title").
    Transform* Find(std::string_view _path) const;

    // Local space.
    const glm::vec3& GetLocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const glm::vec3& _position)
    {
        m_localPosition = _position;
        Moved();
    }
    const glm::quat& GetLocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& _rotation)
    {
        m_localRotation = _rotation;
        Moved();
    }
    const glm::vec3& GetLocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& _scale)
    {
        m_localScale = _scale;
        Moved();
    }
    glm::vec3 GetLocalEulerAngles() const { return ToEulerAngles(m_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& _degrees) { SetLocalRotation(Euler(_degrees)); }

    // World space.
    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& _position);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& _rotation);
    glm::vec3 GetEulerAngles() const { return ToEulerAngles(GetRotation()); }
    void SetEulerAngles(const glm::vec3& _degrees) { SetRotation(Euler(_degrees)); }
    void SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation);
    // The world scale as far as a scale can describe it (exact without rotated, non-uniform parents).
    glm::vec3 GetLossyScale() const;

    glm::mat4 GetLocalMatrix() const;
    glm::mat4 GetLocalToWorldMatrix() const;
    glm::mat4 GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& _point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& _point) const;
    glm::vec3 TransformDirection(const glm::vec3& _direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& _direction) const;

    glm::vec3 Forward() const { return GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 Right() const { return GetRotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 Up() const { return GetRotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

    void Translate(const glm::vec3& _offset, bool _inWorldSpace = false);
    // Turns by Euler angles about the local axes (or the world axes).
    void Rotate(const glm::vec3& _degrees, bool _inWorldSpace = false);
    // Points the forward axis at a world position.
    void LookAt(const glm::vec3& _target, const glm::vec3& _worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

    static glm::quat Euler(const glm::vec3& _degrees);
    static glm::vec3 ToEulerAngles(const glm::quat& _rotation);
    // The rotation whose forward axis is _forward and whose up axis leans to _up; identity for a zero
    // forward.
    static glm::quat LookRotation(const glm::vec3& _forward,
                                  const glm::vec3& _up = glm::vec3(0.0f, 1.0f, 0.0f));

    // Something moved or changed parents: every world matrix worked out so far is to be worked out again.
    static void Moved() { ++s_placement; }

  private:
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    // Bumped whenever any transform moves or any object changes parents; a world matrix worked out at the
    // current count is still the one the hierarchy gives.
    static inline std::uint64_t s_placement = 1;
    GameObject* m_owner;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_localToWorld{1.0f};
    mutable std::uint64_t m_localToWorldAt = 0;
};

} // namespace Engine
