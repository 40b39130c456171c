// The scenes and everything in them: which scenes are loaded (additively), the active one that new
// objects go to, the persistent scene of objects that survive scene loads, the prefab scene, and the
// lifecycle of every component (Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy).
// Destroy requests and scene unloads wait for the end of the frame. It also runs the components' routines.
#pragma once

#include "engine/core/Event.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneLoadOperation.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{

class CloneMap;
class Component;
class GameObject;
class Scene;
class SceneLoadOperation;
class Transform;

class SceneManager
{
  public:
    // The first manager made becomes the current one until it is destroyed. It starts with one active
    // scene named "Main".
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* Current();

    // Scenes.
    using SceneBuilder = std::function<void(Scene&)>;
    // A scene that can be loaded by name or by build index (the order of registration, from 0). Its
    // preparation steps run before the builder: all at once for a plain load, one a frame for an
    // asynchronous one.
    void RegisterScene(std::string _name, SceneBuilder _builder,
                       std::vector<SceneLoadStep> _preparation = {});
    // An empty scene made in code and loaded beside the others.
    Scene& CreateScene(std::string _name);
    // Builds a registered scene beside the loaded ones; objects it creates go into it. Null, logged, when
    // unknown.
    Scene* LoadSceneAdditive(std::string_view _name);
    Scene* LoadSceneAdditive(int _buildIndex);
    // As LoadSceneAdditive, at the start of the next frame's updates; a scene with preparation steps
    // first lets one frame be shown (its loading screen), then runs one step a frame, and is built in the
    // frame after the last.
    std::shared_ptr<SceneLoadOperation> LoadSceneAdditiveAsync(std::string_view _name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAdditiveAsync(int _buildIndex);
    // Loads a scene, makes it active, and unloads every other loaded scene at the end of the frame.
    Scene* LoadScene(std::string_view _name);
    // Destroys the scene's objects at the end of the frame. The last loaded scene, the persistent
    // scene and the prefab scene cannot be unloaded.
    bool UnloadScene(Scene& _scene);
    Scene& GetActiveScene() const { return *m_activeScene; }
    bool SetActiveScene(Scene& _scene);
    Scene* GetSceneByName(std::string_view _name) const;
    // The loaded scenes in load order, without the persistent and prefab scenes.
    std::vector<Scene*> GetLoadedScenes() const;
    Scene& GetPersistentScene() const { return *m_persistentScene; }
    // Where prefab objects live: never active, never updated, never found; Instantiate copies them out.
    Scene& GetPrefabScene() const { return *m_prefabScene; }
    // Moves a root object (and its children) to the persistent scene; a child is refused with a warning.
    void DontDestroyOnLoad(GameObject& _object);
    // Moves a root object to another loaded scene.
    bool MoveGameObjectToScene(GameObject& _object, Scene& _scene);

    Event<Scene&> OnSceneLoaded;
    Event<Scene&> OnSceneUnloaded;
    Event<Scene&> OnActiveSceneChanged;
    // Each fixed step, after the components' FixedUpdate: where the physics steps.
    Event<> OnFixedStep;

    // Objects.
    GameObject* CreateGameObject(std::string _name, Scene* _scene = nullptr);
    struct Placement
    {
        glm::vec3 position;
        glm::quat rotation;
    };
    // _clones, when given, receives what each original object and component became; _placement, when
    // given, is the copy's world position and rotation before it wakes.
    GameObject* Instantiate(const GameObject& _original, Transform* _parent, bool _worldPositionStays,
                            CloneMap* _clones = nullptr, const Placement* _placement = nullptr);
    GameObject* Find(std::string_view _name) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view _tag) const;
    template <class T> T* FindObjectOfType(bool _includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool _includeInactive = false) const;
    // The same into a list the caller keeps, so that asking every frame allocates nothing.
    template <class T> void FindObjectsOfType(std::vector<T*>& _found, bool _includeInactive = false) const;
    void Destroy(Object& _object, float _delay = 0.0f);
    void DestroyImmediate(Object& _object);

    // The frame's stages, in the order the frame loop calls them.
    void RunUpdate();
    void RunLateUpdate();
    // Finishes the destructions and unloads requested until now.
    void ProcessDestroyed();

    RoutineScheduler& GetRoutines() { return m_routines; }
    std::size_t ComponentCount() const;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    struct PendingDestroy
    {
        ObjectRef<Object> object;
        double time;
    };
    struct PendingLoad
    {
        int buildIndex;
        std::shared_ptr<SceneLoadOperation> operation;
        // The frame count when it was asked for.
        std::int64_t requestedFrame = 0;
    };

    Scene& AddScene(std::string _name, int _buildIndex, bool _holdsPrefabs);
    Scene* BuildScene(int _buildIndex);
    int FindBuildIndex(std::string_view _name) const;
    void Register(Component& _component);
    void Unregister(Component& _component);
    void CompactRegistry();
    void RunFixedSteps(std::size_t _count);
    // Brings a component's callbacks in line with its flags and its object's.
    void SyncComponent(Component& _component);
    // Recomputes the object's active-in-hierarchy flag and, when it changed, its subtree's.
    void RefreshActivation(GameObject& _object);
    void DestroyGameObjectNow(GameObject& _object);
    void DestroyComponentNow(Component& _component);
    void DestroyScene(Scene& _scene);
    std::unique_ptr<GameObject> Detach(GameObject& _object);
    void Attach(std::unique_ptr<GameObject> _object, GameObject* _parent, Scene& _scene, int _index = -1);
    GameObject* CloneHierarchy(const GameObject& _original, GameObject* _parent, Scene& _scene,
                               CloneMap& _map);
    static void SetSceneOfSubtree(GameObject& _object, Scene& _scene);
    // Live, outside the prefab scene, and active unless inactive ones are wanted.
    bool IsFindable(const Component* _component, bool _includeInactive) const;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_activeScene = nullptr;
    Scene* m_persistentScene = nullptr;
    Scene* m_prefabScene = nullptr;
    Scene* m_buildingScene = nullptr;
    struct RegisteredScene
    {
        std::string name;
        SceneBuilder builder;
        std::vector<SceneLoadStep> preparation;
    };
    // The next step of a pending load; true once the load is complete.
    bool AdvanceLoad(PendingLoad& _load);
    std::vector<RegisteredScene> m_builders;
    std::vector<PendingLoad> m_pendingLoads;
    std::vector<PendingDestroy> m_pendingDestroy;

    // Every component in creation order; destroyed ones leave a null until the registry is compacted.
    std::vector<Component*> m_components;
    std::size_t m_registryHoles = 0;
    // Counts the components made and destroyed: the lists of the components of one type found by a walk of
    // the registry hold until it moves.
    std::uint64_t m_registryGeneration = 0;
    struct ComponentsOfType
    {
        std::uint64_t generation = ~std::uint64_t{0};
        std::vector<std::pair<Component*, void*>> found; // each with its pointer as the type asked for
    };
    mutable std::unordered_map<std::type_index, ComponentsOfType> m_componentsByType;
    template <class T> const std::vector<std::pair<Component*, void*>>& ComponentsOf() const;
    int m_iterating = 0;
    // Some component became active and enabled without having started: the next update stage starts it.
    bool m_startPending = false;
    RoutineScheduler m_routines;
};

} // namespace Engine

#include "engine/scene/GameObject.h"

namespace Engine
{
template <class T> T* SceneManager::FindObjectOfType(bool _includeInactive) const
{
    for (const auto& [component, typed] : ComponentsOf<T>())
        if (IsFindable(component, _includeInactive))
            return static_cast<T*>(typed);
    return nullptr;
}

template <class T> const std::vector<std::pair<Component*, void*>>& SceneManager::ComponentsOf() const
{
    ComponentsOfType& list = m_componentsByType[std::type_index(typeid(T))];
    if (list.generation != m_registryGeneration)
    {
        list.found.clear();
        for (Component* component : m_components)
            if (auto* typed = dynamic_cast<T*>(component))
                list.found.emplace_back(component, const_cast<void*>(static_cast<const void*>(typed)));
        list.generation = m_registryGeneration;
    }
    return list.found;
}

template <class T> std::vector<T*> SceneManager::FindObjectsOfType(bool _includeInactive) const
{
    std::vector<T*> found;
    FindObjectsOfType(found, _includeInactive);
    return found;
}

template <class T> void SceneManager::FindObjectsOfType(std::vector<T*>& _found, bool _includeInactive) const
{
    _found.clear();
    for (const auto& [component, typed] : ComponentsOf<T>())
        if (IsFindable(component, _includeInactive))
            _found.push_back(static_cast<T*>(typed));
}
} // namespace Engine
