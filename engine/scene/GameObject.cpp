/*
 * Creates, copies, finds and activates game objects, mostly by handing the work to a scene
 * manager. Calls that start from an existing object use the manager of its scene, while the static
 * searches and a Create without parent use the current one. Adding a component or changing the
 * active flag ends in the manager too, which brings the lifecycle up to date.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine
{

GameObject::GameObject(std::string _name, Scene& _scene) : m_name(std::move(_name)), m_scene(&_scene) {}

// Children go first, while this object's components still exist. Every component is then
// unregistered before the first is destroyed, so the manager holds none of them while their
// destructors run.
GameObject::~GameObject()
{
    m_children.clear();
    SceneManager& manager = m_scene->GetManager();
    for (auto& component : m_components)
        manager.Unregister(*component);
    m_components.clear();
}

GameObject* GameObject::Create(std::string _name, GameObject* _parent)
{
    SceneManager* manager = _parent != nullptr ? &_parent->GetScene().GetManager() : SceneManager::Current();
    if (manager == nullptr)
    {
        Log::Error("GameObject.Create: there is no scene manager to hold \"" + _name + "\"");
        return nullptr;
    }
    // The new object is made in its parent's scene; a null scene leaves the choice to the manager.
    GameObject* created =
        manager->CreateGameObject(std::move(_name), _parent != nullptr ? _parent->m_scene : nullptr);
    if (_parent != nullptr)
        created->GetTransform().SetParent(&_parent->GetTransform(), false);
    return created;
}

GameObject* GameObject::Instantiate(const GameObject& _original, Transform* _parent, bool _worldPositionStays)
{
    return _original.GetScene().GetManager().Instantiate(_original, _parent, _worldPositionStays);
}

GameObject* GameObject::Instantiate(const GameObject& _original, const glm::vec3& _position,
                                    const glm::quat& _rotation, Transform* _parent)
{
    // The manager gets a pointer to this local, which lives until the call returns.
    const SceneManager::Placement placement{_position, _rotation};
    return _original.GetScene().GetManager().Instantiate(_original, _parent, false, nullptr, &placement);
}

// The caller supplies the map so that it can look up afterwards which copy belongs to a given
// component.
GameObject* GameObject::InstantiateInto(const GameObject& _original, Transform* _parent,
                                        bool _worldPositionStays, CloneMap& _clones)
{
    return _original.GetScene().GetManager().Instantiate(_original, _parent, _worldPositionStays, &_clones);
}

GameObject* GameObject::Find(std::string_view _name)
{
    SceneManager* manager = SceneManager::Current();
    return manager != nullptr ? manager->Find(_name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view _tag)
{
    SceneManager* manager = SceneManager::Current();
    if (manager == nullptr)
        return nullptr;
    std::vector<GameObject*> found = manager->FindGameObjectsWithTag(_tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view _tag)
{
    SceneManager* manager = SceneManager::Current();
    return manager != nullptr ? manager->FindGameObjectsWithTag(_tag) : std::vector<GameObject*>{};
}

void GameObject::SetActive(bool _active)
{
    if (m_activeSelf == _active)
        return;
    // Only the object's own flag is set here; the activity it has through its parents is left to
    // RefreshActivation.
    m_activeSelf = _active;
    m_scene->GetManager().RefreshActivation(*this);
}

// The owner is set and the component stored before the sync, because the sync may run Awake and
// OnEnable, which can already use the object and look up its components.
Component* GameObject::AttachComponent(std::unique_ptr<Component> _component)
{
    Component* attached = _component.get();
    attached->m_gameObject = this;
    m_components.push_back(std::move(_component));
    SceneManager& manager = m_scene->GetManager();
    manager.Register(*attached);
    manager.SyncComponent(*attached);
    return attached;
}

} // namespace Engine
