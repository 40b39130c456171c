/*
 * Builds an empty scene bound to its manager, drops its root objects on destruction, and lists
 * them for callers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace Engine
{

Scene::Scene(SceneManager& _manager, std::string _name, int _buildIndex, bool _holdsPrefabs)
    : m_manager(&_manager), m_name(std::move(_name)), m_buildIndex(_buildIndex), m_holdsPrefabs(_holdsPrefabs)
{
}

Scene::~Scene()
{
    m_roots.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    // A separate list of non-owning pointers; the scene keeps ownership.
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots)
        roots.push_back(root.get());
    return roots;
}

} // namespace Engine
