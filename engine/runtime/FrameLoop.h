// Puts the scenes, their routines, the tweens and the physics on the application's frame: updates, then
// routines, then tweens, then late updates; after rendering the end-of-frame routines, then the destructions
// asked for during the frame. The game makes one beside its application.
#pragma once

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <vector>

namespace Engine
{

class FrameLoop
{
  public:
    explicit FrameLoop(Application& _application);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    SceneManager& GetScenes() { return m_scenes; }
    TweenManager& GetTweens() { return m_tweens; }
    PhysicsWorld& GetPhysics() { return m_physics; }

  private:
    Application& m_application;
    // Made before the scenes so that the bodies in them leave it before it goes.
    PhysicsWorld m_physics;
    SceneManager m_scenes;
    TweenManager m_tweens;
    std::vector<SubscriptionId> m_callbacks;
    SubscriptionId m_fixedStep = 0;
};

} // namespace Engine
