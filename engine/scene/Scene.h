// A scene: a named set of root objects, loaded additively beside the others. Destroying the scene
// destroys every object in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class GameObject;
class SceneManager;

class Scene
{
  public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& GetName() const { return m_name; }
    // Position of its builder in the registration order; -1 for scenes made in code.
    int GetBuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return !m_unloadRequested; }
    int GetRootCount() const { return static_cast<int>(m_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    SceneManager& GetManager() const { return *m_manager; }

  private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    Scene(SceneManager& _manager, std::string _name, int _buildIndex, bool _holdsPrefabs);

    SceneManager* m_manager;
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    int m_buildIndex;
    // Objects kept only to be copied: never active, never updated, never found.
    bool m_holdsPrefabs;
    bool m_unloadRequested = false;
};

} // namespace Engine
