// A box-shaped rigid body on its object: impulses, a kinematic switch (the object moves it), a switch
// for collisions, and continuous collision detection so that small fast blocks do not pass through
// floors. Static scenery is a body with mass 0.
#pragma once

#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

class btBoxShape;
class btRigidBody;

namespace Engine
{

class PhysicsWorld;

enum class CollisionDetectionMode
{
    Discrete,
    Continuous,
    ContinuousSpeculative,
};

class Rigidbody : public Component
{
  public:
    explicit Rigidbody(const glm::vec3& _halfExtents = glm::vec3(0.5f), float _mass = 1.0f);
    ~Rigidbody() override;

    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool _kinematic);
    bool DetectCollisions() const { return m_detectCollisions; }
    void SetDetectCollisions(bool _detect);
    CollisionDetectionMode GetCollisionDetectionMode() const { return m_mode; }
    void SetCollisionDetectionMode(CollisionDetectionMode _mode);

    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& _velocity);
    glm::vec3 GetAngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& _velocity);
    // An instant change of momentum at the centre.
    void AddImpulse(const glm::vec3& _impulse);

    float Mass() const { return m_mass; }
    const glm::vec3& HalfExtents() const { return m_halfExtents; }

    std::unique_ptr<Component> Clone() const override;

    // The world calls these around each step.
    void PushTransform();
    void PullTransform();
    btRigidBody* Body() const { return m_body.get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void ApplyFlags();
    void Join();
    void Leave();

    glm::vec3 m_halfExtents;
    float m_mass;
    std::unique_ptr<btBoxShape> m_shape;
    std::unique_ptr<btRigidBody> m_body;
    PhysicsWorld* m_world = nullptr;
    bool m_kinematic = false;
    bool m_detectCollisions = true;
    CollisionDetectionMode m_mode = CollisionDetectionMode::Discrete;
    glm::vec3 m_lastPosition{0.0f};
    glm::quat m_lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_placed = false;
};

} // namespace Engine
