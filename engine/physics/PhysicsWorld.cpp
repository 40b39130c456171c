#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace Engine
{
namespace
{
PhysicsWorld* g_currentPhysics = nullptr;

btDefaultCollisionConstructionInfo PoolSizes()
{
    // A scene holds a handful of bodies: pools of a few hundred contacts, not Bullet's default of 4096
    // (4 MB written through at start). A pool that runs out hands out further ones from the heap.
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}
} // namespace

PhysicsWorld::PhysicsWorld()
    : m_configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(),
                                                        m_solver.get(), m_configuration.get()))
{
    m_world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    if (g_currentPhysics == nullptr)
        g_currentPhysics = this;
}

PhysicsWorld::~PhysicsWorld()
{
    // Bodies outlive a world in tests that tear the loop down first: let them go quietly.
    for (Rigidbody* body : std::vector<Rigidbody*>(m_bodies))
        Remove(*body);
    if (g_currentPhysics == this)
        g_currentPhysics = nullptr;
}

PhysicsWorld* PhysicsWorld::Current()
{
    return g_currentPhysics;
}

void PhysicsWorld::SetGravity(const glm::vec3& _gravity)
{
    m_world->setGravity(btVector3(_gravity.x, _gravity.y, _gravity.z));
}

void PhysicsWorld::Step(float _seconds)
{
    if (_seconds <= 0.0f)
        return;
    for (Rigidbody* body : m_bodies)
        body->PushTransform();
    m_world->stepSimulation(_seconds, 0);
    for (Rigidbody* body : m_bodies)
        body->PullTransform();
}

void PhysicsWorld::Add(Rigidbody& _body)
{
    if (std::find(m_bodies.begin(), m_bodies.end(), &_body) != m_bodies.end())
        return;
    m_bodies.push_back(&_body);
}

void PhysicsWorld::Remove(Rigidbody& _body)
{
    std::erase(m_bodies, &_body);
    if (_body.Body() != nullptr && _body.Body()->isInWorld())
        m_world->removeRigidBody(_body.Body());
    _body.m_world = nullptr;
}

} // namespace Engine
