// The rigid-body world on Bullet: gravity, bodies and static boxes, stepped once per fixed step of game
// time. The frame loop makes one; bodies join the current world when they are enabled.
#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace Engine
{

class Rigidbody;

class PhysicsWorld
{
  public:
    // The first world made becomes the current one until it is destroyed.
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();

    void SetGravity(const glm::vec3& _gravity);
    // One step of the given seconds: kinematic bodies follow their objects, the simulation runs, and
    // moving bodies move their objects.
    void Step(float _seconds);

    btDiscreteDynamicsWorld& World() { return *m_world; }

  private:
    friend class Rigidbody;
    void Add(Rigidbody& _body);
    void Remove(Rigidbody& _body);

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btBroadphaseInterface> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_world;
    std::vector<Rigidbody*> m_bodies;
};

} // namespace Engine
