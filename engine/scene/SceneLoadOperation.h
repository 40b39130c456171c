// A scene load that finishes in a later frame: done flag, progress and a completion callback. A scene
// registered with preparation steps runs one step a frame, so its progress moves as the work is done.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class Scene;

// One piece of the work a scene needs before it is built (content to read, caches to warm), and its
// share of the whole load.
struct SceneLoadStep
{
    std::string name;
    float weight = 1.0f;
    std::function<void()> run;
};

class SceneLoadOperation
{
  public:
    // How much of the preparation has run: 0 before the first step, 0.9 once the scene is only left to
    // build, 1 when done.
    static constexpr float PREPARED_PROGRESS = 0.9f;

    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : m_progress; }
    // Null when the load failed.
    Scene* GetScene() const { return m_scene; }
    // Runs at completion, or at once when already done.
    void OnCompleted(std::function<void(SceneLoadOperation&)> _callback);

  private:
    friend class SceneManager;
    void Complete(Scene* _scene);

    std::vector<std::function<void(SceneLoadOperation&)>> m_callbacks;
    Scene* m_scene = nullptr;
    float m_progress = 0.0f;
    std::size_t m_nextStep = 0;
    bool m_done = false;
};

} // namespace Engine
