// A scene load that finishes in a later frame: done flag, progress and a completion callback.
#pragma once

#include <functional>
#include <vector>

namespace Engine
{

class Scene;

class SceneLoadOperation
{
  public:
    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : 0.0f; }
    // Null when the load failed.
    Scene* GetScene() const { return m_scene; }
    // Runs at completion, or at once when already done.
    void OnCompleted(std::function<void(SceneLoadOperation&)> _callback);

  private:
    friend class SceneManager;
    void Complete(Scene* _scene);

    std::vector<std::function<void(SceneLoadOperation&)>> m_callbacks;
    Scene* m_scene = nullptr;
    bool m_done = false;
};

} // namespace Engine
