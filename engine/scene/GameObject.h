// An object in a scene: a name, its own active flag and the one it has through its parents, a layer,
// a tag, a transform, children and components. It owns its children and its components; the scene
// owns its root objects.
#pragma once

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

class Scene;

class GameObject final : public Object
{
  public:
    ~GameObject() override;

    // A new active object in the active scene (or under _parent, in its scene). Null, logged, without a
    // scene manager.
    static GameObject* Create(std::string _name = "GameObject", GameObject* _parent = nullptr);
    // A copy of the object with its children and the components that can be cloned, named "<name>(Clone)".
    // It goes under _parent, or to the root of the active scene; it runs Awake and OnEnable once whole.
    static GameObject* Instantiate(const GameObject& _original, Transform* _parent = nullptr,
                                   bool _worldPositionStays = false);
    // The copy placed at a world position and rotation.
    static GameObject* Instantiate(const GameObject& _original, const glm::vec3& _position,
                                   const glm::quat& _rotation, Transform* _parent = nullptr);
    // Copies the component's object and returns the copy's matching component (null when it cannot be
    // cloned).
    template <class T>
    requires std::derived_from<T, Component>
    static T* Instantiate(const T& _original, Transform* _parent = nullptr, bool _worldPositionStays = false);

    // The first active object of that name in the loaded scenes; a path ("Root/Child") looks from a root.
    static GameObject* Find(std::string_view _name);
    static GameObject* FindWithTag(std::string_view _tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view _tag);

    const std::string& GetName() const { return m_name; }
    void SetName(std::string _name) { m_name = std::move(_name); }
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool _active);
    int GetLayer() const { return m_layer; }
    void SetLayer(int _layer) { m_layer = _layer; }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string _tag) { m_tag = std::move(_tag); }
    bool CompareTag(std::string_view _tag) const { return m_tag == _tag; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const { return *m_scene; }

    // The new component runs Awake and OnEnable at once when the object is active in the hierarchy.
    template <class T, class... Args> T* AddComponent(Args&&... _args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Itself first, then its descendants depth first; inactive objects only on request.
    template <class T> T* GetComponentInChildren(bool _includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool _includeInactive = false) const;
    // Itself first, then up the parents.
    template <class T> T* GetComponentInParent(bool _includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return m_components; }

  private:
    friend class SceneManager;
    friend class Scene;
    friend class Transform;

    GameObject(std::string _name, Scene& _scene);
    static GameObject* InstantiateInto(const GameObject& _original, Transform* _parent,
                                       bool _worldPositionStays, CloneMap& _clones);
    Component* AttachComponent(std::unique_ptr<Component> _component);

    std::string m_name;
    std::string m_tag = "Untagged";
    Transform m_transform{*this};
    Scene* m_scene;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... _args)
{
    auto component = std::make_unique<T>(std::forward<Args>(_args)...);
    T* added = component.get();
    AttachComponent(std::move(component));
    return added;
}

template <class T>
requires std::derived_from<T, Component> T* GameObject::Instantiate(const T& _original, Transform* _parent,
                                                                    bool _worldPositionStays)
{
    CloneMap clones;
    InstantiateInto(_original.GetGameObject(), _parent, _worldPositionStays, clones);
    const T* copy = clones.Resolve(&_original);
    return copy != &_original ? const_cast<T*>(copy) : nullptr;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& component : m_components)
        if (auto* typed = dynamic_cast<T*>(component.get()))
            return typed;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : m_components)
        if (auto* typed = dynamic_cast<T*>(component.get()))
            found.push_back(typed);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool _includeInactive) const
{
    if (!_includeInactive && !m_activeInHierarchy)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (const auto& child : m_children)
        if (T* found = child->GetComponentInChildren<T>(_includeInactive))
            return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool _includeInactive) const
{
    std::vector<T*> found;
    if (!_includeInactive && !m_activeInHierarchy)
        return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (const auto& child : m_children)
        for (T* below : child->GetComponentsInChildren<T>(_includeInactive))
            found.push_back(below);
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool _includeInactive) const
{
    for (const GameObject* object = this; object != nullptr; object = object->m_parent)
    {
        if (!_includeInactive && !object->m_activeInHierarchy)
            continue;
        if (T* found = object->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const
{
    return m_gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool _includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(_includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool _includeInactive) const
{
    return m_gameObject->GetComponentInParent<T>(_includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const
{
    return m_gameObject->GetComponents<T>();
}

} // namespace Engine
