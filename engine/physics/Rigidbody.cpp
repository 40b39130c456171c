/*
 * Couples a Bullet box body to the object that carries it. Enabling joins the current PhysicsWorld
 * and disabling or destruction leaves it. Around each step the world calls PushTransform, which
 * hands the object's place to Bullet, and PullTransform, which brings the simulated place back for
 * moving bodies. The setters only store a setting and call ApplyFlags, which derives the whole
 * Bullet state from mass, kinematic switch, collision switch and mode.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace Engine
{
namespace
{
btVector3 ToBullet(const glm::vec3& _v)
{
    return {_v.x, _v.y, _v.z};
}
glm::vec3 FromBullet(const btVector3& _v)
{
    return {_v.x(), _v.y(), _v.z()};
}
} // namespace

// A negative mass counts as 0, which makes the body static. The body keeps a raw pointer to the
// shape, so m_shape must stay declared before m_body: members are destroyed in reverse order.
Rigidbody::Rigidbody(const glm::vec3& _halfExtents, float _mass)
    : m_halfExtents(_halfExtents), m_mass(_mass < 0.0f ? 0.0f : _mass),
      m_shape(std::make_unique<btBoxShape>(ToBullet(_halfExtents)))
{
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (m_mass > 0.0f)
        m_shape->calculateLocalInertia(m_mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(m_mass, nullptr, m_shape.get(), inertia);
    info.m_friction = 0.6f;
    info.m_restitution = 0.2f;
    m_body = std::make_unique<btRigidBody>(info);
    m_body->setUserPointer(this);
}

std::unique_ptr<Component> Rigidbody::Clone() const
{
    auto copy = std::make_unique<Rigidbody>(m_halfExtents, m_mass);
    copy->m_kinematic = m_kinematic;
    copy->m_detectCollisions = m_detectCollisions;
    copy->m_mode = m_mode;
    // The copy has no world yet, so this only sets up its body; it joins a world when it is
    // enabled itself. Velocities are not copied.
    copy->ApplyFlags();
    return copy;
}

Rigidbody::~Rigidbody()
{
    // Must happen while m_body still exists, or the world would keep pointers to a destroyed body.
    Leave();
}

void Rigidbody::OnEnable()
{
    Join();
}

void Rigidbody::OnDisable()
{
    Leave();
}

void Rigidbody::Join()
{
    if (m_world != nullptr)
        return;
    m_world = PhysicsWorld::Current();
    // Without a current world the component stays outside, and the next OnEnable tries again.
    if (m_world == nullptr)
        return;
    // Forces PushTransform to copy the object's place even if it equals the one remembered from an
    // earlier stay in a world.
    m_placed = false;
    PushTransform();
    // Add only enters the body in the world's own list; ApplyFlags then inserts it into Bullet,
    // already at its right place.
    m_world->Add(*this);
    ApplyFlags();
}

void Rigidbody::Leave()
{
    if (m_world != nullptr)
        m_world->Remove(*this); // clears m_world
}

void Rigidbody::SetKinematic(bool _kinematic)
{
    m_kinematic = _kinematic;
    ApplyFlags();
}

void Rigidbody::SetDetectCollisions(bool _detect)
{
    m_detectCollisions = _detect;
    ApplyFlags();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode _mode)
{
    m_mode = _mode;
    ApplyFlags();
}

// Works from the stored settings alone, so the setters may be called in any order, in or out of a
// world.
void Rigidbody::ApplyFlags()
{
    const bool moving = m_mass > 0.0f && !m_kinematic;
    int flags = m_body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (m_kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else if (m_mass <= 0.0f)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    m_body->setCollisionFlags(flags);
    // A kinematic body is pushed by nothing: it weighs nothing to the solver while it is one.
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (moving)
        m_shape->calculateLocalInertia(m_mass, inertia);
    m_body->setMassProps(moving ? m_mass : 0.0f, inertia);
    m_body->updateInertiaTensor();
    // A moving body may fall asleep again later; a kinematic or static one is kept from being
    // deactivated.
    m_body->forceActivationState(moving ? ACTIVE_TAG : DISABLE_DEACTIVATION);

    const float radius = std::min(m_halfExtents.x, std::min(m_halfExtents.y, m_halfExtents.z));
    if (m_mode == CollisionDetectionMode::Discrete)
        m_body->setCcdMotionThreshold(0.0f);
    else
    {
        // Sweeping starts once a step's motion exceeds the smallest half extent. Half extents of
        // 0.5 give a threshold of 0.5 and a swept sphere of radius 0.45; the Discrete mode's
        // threshold of 0 turns sweeping off. Both continuous modes are treated alike.
        m_body->setCcdMotionThreshold(radius);
        m_body->setCcdSweptSphereRadius(radius * 0.9f);
    }

    if (m_world == nullptr)
        return;
    // The collision filter is fixed while a body is in the world: put it back with the new one.
    btDiscreteDynamicsWorld& world = m_world->World();
    if (m_body->isInWorld())
        world.removeRigidBody(m_body.get());
    // Bullet pairs two bodies only if each one's group is in the other's mask, so zeros match
    // nothing. The body still moves and falls.
    const int group = m_detectCollisions ? btBroadphaseProxy::DefaultFilter : 0;
    const int mask = m_detectCollisions ? btBroadphaseProxy::AllFilter : 0;
    world.addRigidBody(m_body.get(), group, mask);
    // Bullet stores gravity as a force worked out from the mass, so this has to follow
    // setMassProps.
    if (moving)
        m_body->setGravity(world.getGravity());
}

glm::vec3 Rigidbody::GetVelocity() const
{
    return FromBullet(m_body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& _velocity)
{
    m_body->setLinearVelocity(ToBullet(_velocity));
    // Wakes a sleeping body, which would otherwise not move with its new velocity.
    m_body->activate(true);
}

glm::vec3 Rigidbody::GetAngularVelocity() const
{
    return FromBullet(m_body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& _velocity)
{
    m_body->setAngularVelocity(ToBullet(_velocity));
    m_body->activate(true);
}

void Rigidbody::AddImpulse(const glm::vec3& _impulse)
{
    if (m_kinematic || m_mass <= 0.0f)
        return;
    // Takes over a place that game code gave the object since the last step.
    PushTransform();
    m_body->applyCentralImpulse(ToBullet(_impulse));
    m_body->activate(true);
}

void Rigidbody::PushTransform()
{
    const Transform& transform = GetTransform();
    const glm::vec3 position = transform.GetPosition();
    const glm::quat rotation = transform.GetRotation();
    const bool moving = m_mass > 0.0f && !m_kinematic;
    // A moving body keeps its simulated place unless game code put its object somewhere else.
    if (moving && m_placed && position == m_lastPosition && rotation == m_lastRotation)
        return;
    btTransform placed;
    placed.setOrigin(ToBullet(position));
    // Bullet takes x, y, z, w, whereas the glm constructor used in PullTransform takes w first.
    placed.setRotation(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
    m_body->setWorldTransform(placed);
    m_body->setInterpolationWorldTransform(placed);
    m_lastPosition = position;
    m_lastRotation = rotation;
    m_placed = true;
}

void Rigidbody::PullTransform()
{
    if (m_mass <= 0.0f || m_kinematic)
        return;
    const btTransform& simulated = m_body->getWorldTransform();
    const btQuaternion turned = simulated.getRotation();
    Transform& transform = GetTransform();
    transform.SetPositionAndRotation(FromBullet(simulated.getOrigin()),
                                     glm::quat(turned.w(), turned.x(), turned.y(), turned.z()));
    // Read back from the Transform rather than from Bullet: PushTransform compares exactly, and a
    // rounding difference would look like a move by game code.
    m_lastPosition = transform.GetPosition();
    m_lastRotation = transform.GetRotation();
}

} // namespace Engine
