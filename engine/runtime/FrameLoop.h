// Puts the scenes, their routines and the tweens on the application's frame: updates, then routines,
// then tweens, then late updates; after rendering the end-of-frame routines, then the destructions
// asked for during the frame. The game makes one beside its application.
#pragma once

#include "engine/core/Application.h"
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

  private:
    Application& m_application;
    SceneManager m_scenes;
    TweenManager m_tweens;
    std::vector<SubscriptionId> m_callbacks;
};

} // namespace Engine
