/*
 * Owns the scenes and drives the life of everything in them: creation, copying, activation, frame
 * callbacks and destruction. Objects hang in ownership trees under their scene's roots, while a
 * flat registry of component pointers serves the frame loops. Attach and Detach move ownership
 * only; RefreshActivation then works out what is active, and SyncComponent turns that into Awake,
 * OnEnable and OnDisable. RunUpdate advances pending loads, then runs Start, fixed steps and
 * Update. Destroy and the unload calls only leave requests, which ProcessDestroyed carries out
 * later.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadOperation.h"

#include <algorithm>

namespace Engine
{
namespace
{
// One component's callback: what it throws is logged with the object and the callback, and the others run.
template <class Work> void RunGuarded(Component& _component, const char* _callback, Work&& _work)
{
    Guarded([&] { return "The " + std::string(_callback) + " of a component of " + _component.GetName(); },
            std::forward<Work>(_work));
}
} // namespace

namespace
{
// Non-owning. The first manager created holds this place until its destructor ends; later ones do
// not replace it.
SceneManager* g_currentScenes = nullptr;

// Destroy callbacks may ask for more destruction; rounds stop a loop that never settles.
constexpr int kMaximumDestroyRounds = 100;

// Takes a snapshot of weak handles, so a list can be walked while callbacks add, remove or destroy
// its items: a destroyed item reads null, and a new one is not visited.
template <class T> std::vector<ObjectRef<T>> RefsOf(const std::vector<std::unique_ptr<T>>& _items)
{
    std::vector<ObjectRef<T>> refs;
    refs.reserve(_items.size());
    for (const auto& item : _items)
        refs.emplace_back(item.get());
    return refs;
}

// Depth first, each parent before its children and siblings in order. Appends to _out without
// clearing it.
void CollectSubtree(GameObject& _object, std::vector<GameObject*>& _out)
{
    _out.push_back(&_object);
    for (int i = 0; i < _object.GetTransform().GetChildCount(); ++i)
        CollectSubtree(_object.GetTransform().GetChild(i)->GetGameObject(), _out);
}
} // namespace

SceneManager::SceneManager()
{
    if (g_currentScenes == nullptr)
        g_currentScenes = this;
    else
        Log::Warning("SceneManager: a second scene manager was created; the first stays current");
    // These three scenes exist without OnSceneLoaded being raised. The first two are left out of
    // GetLoadedScenes and cannot be unloaded or made active; "Main" is an ordinary scene, so there
    // is an active one from the start.
    m_persistentScene = &AddScene("DontDestroyOnLoad", -1, false);
    m_prefabScene = &AddScene("Prefabs", -1, true);
    m_activeScene = &AddScene("Main", -1, false);
}

SceneManager::~SceneManager()
{
    // Quitting runs OnDisable and OnDestroy like any other destruction: loaded scenes first, the
    // persistent objects last.
    // By index: a destroy callback may still create a scene.
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].get() != m_persistentScene && m_scenes[i].get() != m_prefabScene)
            DestroyScene(*m_scenes[i]);
    DestroyScene(*m_persistentScene);
    DestroyScene(*m_prefabScene);
    m_routines.StopAll();
    // The scenes go while the manager's other members still exist, and while this manager can
    // still be reached through Current().
    m_scenes.clear();
    if (g_currentScenes == this)
        g_currentScenes = nullptr;
}

SceneManager* SceneManager::Current()
{
    return g_currentScenes;
}

// The vector holds pointers, so the returned reference stays valid when m_scenes grows. Raising
// OnSceneLoaded is left to the callers.
Scene& SceneManager::AddScene(std::string _name, int _buildIndex, bool _holdsPrefabs)
{
    m_scenes.push_back(
        std::unique_ptr<Scene>(new Scene(*this, std::move(_name), _buildIndex, _holdsPrefabs)));
    return *m_scenes.back();
}

void SceneManager::RegisterScene(std::string _name, SceneBuilder _builder,
                                 std::vector<SceneLoadStep> _preparation)
{
    if (FindBuildIndex(_name) >= 0)
    {
        Log::Warning("SceneManager.RegisterScene: the scene \"" + _name +
                     "\" is already registered; kept the first");
        return;
    }
    // The position in m_builders is the scene's build index, so the order of registration matters:
    // the first scene registered gets 0.
    m_builders.push_back(RegisteredScene{std::move(_name), std::move(_builder), std::move(_preparation)});
}

int SceneManager::FindBuildIndex(std::string_view _name) const
{
    for (std::size_t i = 0; i < m_builders.size(); ++i)
        if (m_builders[i].name == _name)
            return static_cast<int>(i);
    return -1;
}

Scene& SceneManager::CreateScene(std::string _name)
{
    Scene& scene = AddScene(std::move(_name), -1, false);
    OnSceneLoaded.Raise(scene);
    return scene;
}

// Adds the scene first and lets its builder fill it, then raises OnSceneLoaded, so listeners see
// the finished content. A scene registered without a builder simply stays empty.
Scene* SceneManager::BuildScene(int _buildIndex)
{
    if (_buildIndex < 0 || _buildIndex >= static_cast<int>(m_builders.size()))
    {
        Log::Error("SceneManager.LoadScene: there is no scene with build index " +
                   std::to_string(_buildIndex));
        return nullptr;
    }
    const RegisteredScene& registered = m_builders[static_cast<std::size_t>(_buildIndex)];
    const SceneBuilder& builder = registered.builder;
    Scene& scene = AddScene(registered.name, _buildIndex, false);
    // While the builder runs, objects created without an explicit scene or parent land in this
    // scene. The previous value is kept because a builder may itself load a scene; once the inner
    // one is built, the outer one becomes the target again.
    Scene* outer = m_buildingScene;
    m_buildingScene = &scene;
    if (builder)
        builder(scene);
    m_buildingScene = outer;
    OnSceneLoaded.Raise(scene);
    return &scene;
}

Scene* SceneManager::LoadSceneAdditive(std::string_view _name)
{
    const int buildIndex = FindBuildIndex(_name);
    if (buildIndex < 0)
    {
        Log::Error("SceneManager.LoadScene: there is no scene named \"" + std::string(_name) + "\"");
        return nullptr;
    }
    return LoadSceneAdditive(buildIndex);
}

Scene* SceneManager::LoadSceneAdditive(int _buildIndex)
{
    // The blocking form runs every preparation step within this call. An index out of range skips
    // the steps and is reported by BuildScene, which returns null.
    if (_buildIndex >= 0 && _buildIndex < static_cast<int>(m_builders.size()))
        for (const SceneLoadStep& step : m_builders[static_cast<std::size_t>(_buildIndex)].preparation)
            if (step.run)
                step.run();
    return BuildScene(_buildIndex);
}

// Does one frame's share of a load: one preparation step, or the build once no steps are left.
// Returns true when the operation is complete, also when it failed, so the caller can drop it.
bool SceneManager::AdvanceLoad(PendingLoad& _load)
{
    SceneLoadOperation& operation = *_load.operation;
    const bool known = _load.buildIndex >= 0 && _load.buildIndex < static_cast<int>(m_builders.size());
    // An unknown index has no steps and falls through to BuildScene, which logs it and makes the
    // operation complete with a null scene.
    const std::vector<SceneLoadStep>* steps =
        known ? &m_builders[static_cast<std::size_t>(_load.buildIndex)].preparation : nullptr;
    if (steps != nullptr && operation.m_nextStep < steps->size())
    {
        // The frame that first shows the loading screen waits for no step.
        if (operation.m_nextStep == 0 && Time::frameCount <= _load.requestedFrame + 1)
            return false;
        // The counter moves on before the step runs, so the sum below already counts this step as
        // done.
        const SceneLoadStep& step = (*steps)[operation.m_nextStep++];
        if (step.run)
            step.run();
        float total = 0.0f;
        float done = 0.0f;
        for (std::size_t i = 0; i < steps->size(); ++i)
        {
            total += std::max(0.0f, (*steps)[i].weight);
            if (i < operation.m_nextStep)
                done += std::max(0.0f, (*steps)[i].weight);
        }
        // With weights 1 and 3 the progress is 0.9 * 1/4 = 0.225 after the first step and 0.9
        // after the second; the build follows on the next call. Negative weights count as 0, and
        // if all are 0 the progress goes straight to 0.9.
        operation.m_progress = SceneLoadOperation::PREPARED_PROGRESS * (total > 0.0f ? done / total : 1.0f);
        return false;
    }
    operation.Complete(BuildScene(_load.buildIndex));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAdditiveAsync(std::string_view _name)
{
    const int buildIndex = FindBuildIndex(_name);
    // An unknown name still yields an operation: it is queued with index -1 and completes with a
    // null scene, so callers need no separate null check on the returned pointer.
    if (buildIndex < 0)
        Log::Error("SceneManager.LoadScene: there is no scene named \"" + std::string(_name) + "\"");
    return LoadSceneAdditiveAsync(buildIndex);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAdditiveAsync(int _buildIndex)
{
    auto operation = std::make_shared<SceneLoadOperation>();
    // Only queued here; RunUpdate advances it. The queue shares ownership, so the load goes on
    // even if the caller drops the returned operation.
    m_pendingLoads.push_back(PendingLoad{_buildIndex, operation, Time::frameCount});
    return operation;
}

// Loads the new scene beside the old ones and flags those for unloading. They still exist until
// ProcessDestroyed removes them, so the calling code may itself belong to one of them. A failed
// load leaves the current scenes as they are.
Scene* SceneManager::LoadScene(std::string_view _name)
{
    Scene* loaded = LoadSceneAdditive(_name);
    if (loaded == nullptr)
        return nullptr;
    // Switching before the others are flagged keeps the active scene from being one that is marked
    // to go.
    SetActiveScene(*loaded);
    for (Scene* scene : GetLoadedScenes())
        if (scene != loaded)
            scene->m_unloadRequested = true;
    return loaded;
}

bool SceneManager::UnloadScene(Scene& _scene)
{
    if (&_scene == m_persistentScene || &_scene == m_prefabScene)
    {
        Log::Error("SceneManager.UnloadScene: the scene \"" + _scene.GetName() + "\" cannot be unloaded");
        return false;
    }
    // A repeated request succeeds without doing anything more.
    if (_scene.m_unloadRequested)
        return true;
    const std::vector<Scene*> loaded = GetLoadedScenes();
    // _scene itself is in this list, so a size of 1 means nothing else would be left to be active.
    // The persistent and prefab scenes do not count.
    if (loaded.size() <= 1)
    {
        Log::Error("SceneManager.UnloadScene: \"" + _scene.GetName() + "\" is the last loaded scene");
        return false;
    }
    _scene.m_unloadRequested = true;
    if (m_activeScene == &_scene)
    {
        // The first other scene in creation order takes over; the size check above guarantees that
        // there is one.
        for (Scene* other : loaded)
        {
            if (other != &_scene)
            {
                SetActiveScene(*other);
                break;
            }
        }
    }
    return true;
}

bool SceneManager::SetActiveScene(Scene& _scene)
{
    if (&_scene == m_persistentScene || &_scene == m_prefabScene || _scene.m_unloadRequested)
    {
        Log::Error("SceneManager.SetActiveScene: \"" + _scene.GetName() + "\" cannot be the active scene");
        return false;
    }
    // The event is raised for a real change only; activating the active scene again just returns
    // true.
    if (m_activeScene != &_scene)
    {
        m_activeScene = &_scene;
        OnActiveSceneChanged.Raise(_scene);
    }
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view _name) const
{
    for (Scene* scene : GetLoadedScenes())
        if (scene->GetName() == _name)
            return scene;
    return nullptr;
}

// Returns a new list, so callers may load scenes or flag them for unloading while walking it. A
// scene leaves this list as soon as its unload is requested, before its objects are destroyed.
std::vector<Scene*> SceneManager::GetLoadedScenes() const
{
    std::vector<Scene*> loaded;
    for (const auto& scene : m_scenes)
        if (scene.get() != m_persistentScene && scene.get() != m_prefabScene && !scene->m_unloadRequested)
            loaded.push_back(scene.get());
    return loaded;
}

void SceneManager::DontDestroyOnLoad(GameObject& _object)
{
    if (_object.m_parent != nullptr)
    {
        Log::Warning("SceneManager.DontDestroyOnLoad: only root objects survive scene loads; \"" +
                     _object.GetName() + "\" has a parent");
        return;
    }
    if (_object.m_scene != m_persistentScene)
        MoveGameObjectToScene(_object, *m_persistentScene);
}

bool SceneManager::MoveGameObjectToScene(GameObject& _object, Scene& _scene)
{
    if (_object.m_parent != nullptr)
    {
        Log::Error("SceneManager.MoveGameObjectToScene: \"" + _object.GetName() + "\" is not a root object");
        return false;
    }
    if (_object.m_scene == &_scene)
        return true;
    // Detach hands over ownership and Attach takes it, updating the scene of the whole subtree.
    // Neither touches activation, yet a move into or out of the prefab scene changes it, hence the
    // refresh.
    Attach(Detach(_object), nullptr, _scene);
    RefreshActivation(_object);
    return true;
}

GameObject* SceneManager::CreateGameObject(std::string _name, Scene* _scene)
{
    // An explicit scene wins, then the one being built, then the active one.
    Scene& scene =
        _scene != nullptr ? *_scene : (m_buildingScene != nullptr ? *m_buildingScene : *m_activeScene);
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(_name), scene));
    GameObject* created = object.get();
    // Ownership passes to the scene's roots before activation is refreshed, because
    // RefreshActivation reads the parent and scene to decide whether the object is active.
    Attach(std::move(object), nullptr, scene);
    RefreshActivation(*created);
    return created;
}

// Copies one object with its components and then its children, entering each original and its copy
// in _map. No activation is refreshed here, so no Awake or OnEnable is called from this method;
// Instantiate does that once the whole tree stands.
GameObject* SceneManager::CloneHierarchy(const GameObject& _original, GameObject* _parent, Scene& _scene,
                                         CloneMap& _map)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(_original.m_name, _scene));
    object->m_tag = _original.m_tag;
    object->m_layer = _original.m_layer;
    object->m_activeSelf = _original.m_activeSelf;
    Transform& transform = object->GetTransform();
    // Local values are copied, so every child keeps its place relative to its copied parent; only
    // the top object may be moved afterwards.
    transform.SetLocalPosition(_original.GetTransform().GetLocalPosition());
    transform.SetLocalRotation(_original.GetTransform().GetLocalRotation());
    transform.SetLocalScale(_original.GetTransform().GetLocalScale());
    _map.Add(_original, *object);
    for (const auto& component : _original.m_components)
    {
        std::unique_ptr<Component> copy = component->Clone();
        if (!copy)
        {
            Log::Warning("SceneManager.Instantiate: a component of \"" + _original.GetName() +
                         "\" cannot be cloned; the copy goes without it");
            continue;
        }
        // The owner is set before the copy is registered, so the registry does not hold a
        // component without a game object.
        copy->m_gameObject = object.get();
        _map.Add(*component, *copy);
        Register(*copy);
        object->m_components.push_back(std::move(copy));
    }
    GameObject* created = object.get();
    Attach(std::move(object), _parent, _scene);
    for (const auto& child : _original.m_children)
        CloneHierarchy(*child, created, _scene, _map);
    return created;
}

// Copies a hierarchy, places it, remaps the references inside it and only then activates it. With
// a _parent, the clone goes into that parent's scene, so a copy made under a prefab object stays
// inactive like the prefab.
GameObject* SceneManager::Instantiate(const GameObject& _original, Transform* _parent,
                                      bool _worldPositionStays, CloneMap* _clones,
                                      const Placement* _placement)
{
    Scene& scene = _parent != nullptr ? *_parent->GetGameObject().m_scene
                                      : (m_buildingScene != nullptr ? *m_buildingScene : *m_activeScene);
    CloneMap ownMap;
    // A caller that passes its own map can look up afterwards which copy belongs to which
    // original.
    CloneMap& map = _clones != nullptr ? *_clones : ownMap;
    GameObject* clone =
        CloneHierarchy(_original, _parent != nullptr ? &_parent->GetGameObject() : nullptr, scene, map);
    // Only the top object is renamed: "Crate" gives "Crate(Clone)", and its children keep their
    // names.
    clone->m_name = _original.m_name + "(Clone)";
    // The copied local values would be wrong for a root whose original had a parent, so the world
    // position and rotation are carried over. Under a new parent without _worldPositionStays, the
    // local values stand and the clone takes its place relative to that parent.
    if (_parent == nullptr || _worldPositionStays)
    {
        clone->GetTransform().SetPosition(_original.GetTransform().GetPosition());
        clone->GetTransform().SetRotation(_original.GetTransform().GetRotation());
    }
    // An explicit placement comes last and so overrides the position and rotation chosen above.
    if (_placement != nullptr)
        clone->GetTransform().SetPositionAndRotation(_placement->position, _placement->rotation);

    std::vector<GameObject*> copies;
    CollectSubtree(*clone, copies);
    // Remapping needs the complete map, since a component may refer to an object that is copied
    // after it.
    for (GameObject* copy : copies)
        for (const auto& component : copy->m_components)
            component->RemapReferences(map);
    // The whole copy exists before any of its components wakes up.
    RefreshActivation(*clone);
    return clone;
}

// Returns the first active match, searching the loaded scenes in order and then the persistent
// one; prefabs are not searched. A plain name may match at any depth, while a name with a slash is
// a path from a root.
GameObject* SceneManager::Find(std::string_view _name) const
{
    const std::size_t slash = _name.find('/');
    const std::string_view rootName = _name.substr(0, slash);
    std::vector<Scene*> scenes = GetLoadedScenes();
    scenes.push_back(m_persistentScene);
    for (Scene* scene : scenes)
    {
        for (const auto& root : scene->m_roots)
        {
            // For "Arm/Hand/Ring" the root must be named "Arm", and "Hand/Ring" is looked up below
            // it. If that finds nothing or an inactive object, the search goes on, as another root
            // may bear the same name.
            if (slash != std::string_view::npos)
            {
                if (root->GetName() != rootName)
                    continue;
                Transform* found = root->GetTransform().Find(_name.substr(slash + 1));
                if (found != nullptr && found->GetGameObject().IsActiveInHierarchy())
                    return &found->GetGameObject();
                continue;
            }
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* object : subtree)
                if (object->IsActiveInHierarchy() && object->GetName() == _name)
                    return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> SceneManager::FindGameObjectsWithTag(std::string_view _tag) const
{
    std::vector<GameObject*> found;
    std::vector<Scene*> scenes = GetLoadedScenes();
    scenes.push_back(m_persistentScene);
    for (Scene* scene : scenes)
    {
        for (const auto& root : scene->m_roots)
        {
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* object : subtree)
                if (object->IsActiveInHierarchy() && object->CompareTag(_tag))
                    found.push_back(object);
        }
    }
    return found;
}

// Only notes the request. The pending flag is set at once, even with a long delay, and a negative
// delay counts as 0. Asking twice is harmless: when the second entry comes up, its handle already
// reads null.
void SceneManager::Destroy(Object& _object, float _delay)
{
    _object.m_pendingDestroy = true;
    m_pendingDestroy.push_back(
        PendingDestroy{ObjectRef<Object>(&_object), Time::time + std::max(0.0f, _delay)});
}

void SceneManager::DestroyImmediate(Object& _object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(&_object))
        DestroyGameObjectNow(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(&_object))
        DestroyComponentNow(*component);
}

// Works in passes over the whole subtree: flag everything, disable everything, call OnDestroy,
// then free it all. A callback can thus still reach the other objects of the hierarchy, as their
// memory goes only with the final Detach.
void SceneManager::DestroyGameObjectNow(GameObject& _object)
{
    if (_object.m_destroying)
        return;
    std::vector<GameObject*> subtree;
    // Flagging the whole subtree before any callback makes a nested request for one of these
    // objects return at once, so it is not freed halfway through.
    CollectSubtree(_object, subtree);
    for (GameObject* object : subtree)
        object->m_destroying = true;
    // Every component of the hierarchy is disabled before any is destroyed, parents before children.
    for (GameObject* object : subtree)
    {
        // By index, because a callback may add a component and make the list reallocate.
        for (std::size_t i = 0; i < object->m_components.size(); ++i)
        {
            Component& component = *object->m_components[i];
            component.m_destroying = true;
            if (component.m_live)
            {
                // Cleared before the callback, so nothing that runs inside OnDisable can lead to a
                // second OnDisable.
                component.m_live = false;
                RunGuarded(component, "OnDisable", [&] { component.OnDisable(); });
            }
            m_routines.StopAllOwnedBy(component);
        }
        object->m_activeInHierarchy = false;
    }
    for (GameObject* object : subtree)
    {
        for (std::size_t i = 0; i < object->m_components.size(); ++i)
        {
            Component& component = *object->m_components[i];
            // A component that never awoke, such as one on an object that was never active, gets
            // no OnDestroy.
            if (component.m_awoken)
                RunGuarded(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    }
    // Dropping the detached owner frees the object, and its children with it.
    Detach(_object).reset();
}

void SceneManager::DestroyComponentNow(Component& _component)
{
    if (_component.m_destroying)
        return;
    _component.m_destroying = true;
    // OnDisable or OnDestroy may destroy the owning object and this component with it; the handle
    // tells whether _component may still be touched afterwards.
    ObjectRef<Component> alive(&_component);
    if (_component.m_live)
    {
        _component.m_live = false;
        _component.OnDisable();
    }
    m_routines.StopAllOwnedBy(_component);
    if (_component.m_awoken)
        _component.OnDestroy();
    if (!alive)
        return;
    auto& components = _component.m_gameObject->m_components;
    auto found =
        std::find_if(components.begin(), components.end(),
                     [&](const std::unique_ptr<Component>& _item) { return _item.get() == &_component; });
    if (found == components.end())
        return;
    // Taken out of the list before it is freed, so the list is already whole when the component's
    // destructor runs at the end of this method.
    std::unique_ptr<Component> removed = std::move(*found);
    components.erase(found);
    Unregister(*removed);
}

void SceneManager::DestroyScene(Scene& _scene)
{
    // Walks a snapshot, since destroying one root can destroy others through its callbacks; those
    // read null and are skipped.
    for (const ObjectRef<GameObject>& root : RefsOf(_scene.m_roots))
        if (GameObject* object = root.Get())
            DestroyGameObjectNow(*object);
}

// Carries out the due destroy requests and the scene unloads. Callbacks may ask for more, so it
// repeats until a round does nothing or the limit is reached; what is left then stays queued for
// the next call.
void SceneManager::ProcessDestroyed()
{
    for (int round = 0; round < kMaximumDestroyRounds; ++round)
    {
        bool acted = false;
        std::vector<PendingDestroy> pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (PendingDestroy& request : pending)
        {
            // Destroy called at time 10 with a delay of 2 is due at 12. Earlier requests go back
            // into the queue and do not count as work, so waiting ones do not keep the rounds
            // going.
            if (request.time > Time::time)
            {
                m_pendingDestroy.push_back(std::move(request));
                continue;
            }
            if (Object* object = request.object.Get())
            {
                DestroyImmediate(*object);
                acted = true;
            }
        }
        for (std::size_t i = 0; i < m_scenes.size(); ++i)
        {
            if (!m_scenes[i]->m_unloadRequested)
                continue;
            Scene& scene = *m_scenes[i];
            DestroyScene(scene);
            // Raised while the Scene still exists, though its objects are destroyed, so listeners
            // can read its name and index.
            OnSceneUnloaded.Raise(scene);
            m_scenes.erase(m_scenes.begin() + static_cast<std::ptrdiff_t>(i));
            // Steps back because the next scene has moved into this slot. At i = 0 the unsigned
            // value wraps around, and the loop's increment brings it back to 0.
            --i;
            acted = true;
        }
        if (!acted)
            break;
    }
    CompactRegistry();
}

// Each component remembers its slot, which lets Unregister find it without a search.
void SceneManager::Register(Component& _component)
{
    _component.m_registryIndex = m_components.size();
    m_components.push_back(&_component);
    ++m_registryGeneration;
}

void SceneManager::Unregister(Component& _component)
{
    m_routines.StopAllOwnedBy(_component);
    const std::size_t index = _component.m_registryIndex;
    // The slot must still hold this very component, so a second call changes nothing.
    if (index < m_components.size() && m_components[index] == &_component)
    {
        // Left as a hole rather than erased: the frame loops walk by index, and shifting the
        // entries would make them skip components.
        m_components[index] = nullptr;
        ++m_registryHoles;
        ++m_registryGeneration;
    }
}

// Closes the holes while keeping the order. It does nothing while a frame loop runs, since moving
// entries would upset that loop's index and count.
void SceneManager::CompactRegistry()
{
    if (m_iterating > 0 || m_registryHoles == 0)
        return;
    std::size_t kept = 0;
    for (Component* component : m_components)
    {
        if (component == nullptr)
            continue;
        component->m_registryIndex = kept;
        // Writing in place works because kept never passes the read position. For slots first,
        // hole, third, the third moves from index 2 to 1 and the size becomes 2.
        m_components[kept++] = component;
    }
    m_components.resize(kept);
    m_registryHoles = 0;
}

bool SceneManager::IsFindable(const Component* _component, bool _includeInactive) const
{
    if (_component == nullptr || &_component->GetGameObject().GetScene() == m_prefabScene)
        return false;
    return _includeInactive || _component->GetGameObject().IsActiveInHierarchy();
}

std::size_t SceneManager::ComponentCount() const
{
    return m_components.size() - m_registryHoles;
}

// Brings one component in line with its object's state and its own enabled flag. Each flag is set
// before its callback, so a nested call does not repeat it, and the handle is checked after Awake
// because that may destroy the component.
void SceneManager::SyncComponent(Component& _component)
{
    if (_component.m_destroying)
        return;
    ObjectRef<Component> alive(&_component);
    const GameObject& object = *_component.m_gameObject;
    // Awake depends on the object being active, not on the component being enabled, and happens
    // once.
    if (object.m_activeInHierarchy && !_component.m_awoken)
    {
        _component.m_awoken = true;
        _component.Awake();
        if (!alive)
            return;
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object.
    const bool wanted = _component.m_enabled && object.m_activeInHierarchy && !_component.m_destroying;
    if (wanted && !_component.m_live)
    {
        _component.m_live = true;
        // Tells RunUpdate that a Start is due, so that it can skip the Start pass in frames where
        // there is none.
        m_startPending = m_startPending || !_component.m_started;
        _component.OnEnable();
    }
    else if (!wanted && _component.m_live)
    {
        _component.m_live = false;
        _component.OnDisable();
    }
}

// Recomputes whether an object is active in its hierarchy and passes a change down, its own
// components first and then its children. If nothing changed it stops, as the children depend on
// this result.
void SceneManager::RefreshActivation(GameObject& _object)
{
    // A root has no parent to ask, so it counts as having an active one unless its scene holds
    // prefabs. That is what keeps prefab objects from ever waking up.
    const bool parentActive = _object.m_parent != nullptr ? _object.m_parent->m_activeInHierarchy
                                                          : !_object.m_scene->m_holdsPrefabs;
    const bool active = _object.m_activeSelf && parentActive && !_object.m_destroying;
    if (active == _object.m_activeInHierarchy)
        return;
    _object.m_activeInHierarchy = active;
    ObjectRef<GameObject> alive(&_object);
    for (const ObjectRef<Component>& component : RefsOf(_object.m_components))
    {
        if (Component* live = component.Get())
        {
            SyncComponent(*live);
            // The handle is tested again, since OnDisable may have destroyed the component.
            if (!active && component)
                m_routines.StopAllOwnedBy(*component.Get());
        }
        // A callback that flipped the object again has already brought the rest in line.
        if (!alive || _object.m_activeInHierarchy != active)
            return;
    }
    for (const ObjectRef<GameObject>& child : RefsOf(_object.m_children))
    {
        if (GameObject* live = child.Get())
            RefreshActivation(*live);
        if (!alive || _object.m_activeInHierarchy != active)
            return;
    }
}

// Takes the object out of its parent's children or its scene's roots and hands ownership to the
// caller. The object must be in that list. Its m_scene keeps the old value until Attach sets a new
// one.
std::unique_ptr<GameObject> SceneManager::Detach(GameObject& _object)
{
    auto& siblings = _object.m_parent != nullptr ? _object.m_parent->m_children : _object.m_scene->m_roots;
    auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [&](const std::unique_ptr<GameObject>& _item) { return _item.get() == &_object; });
    std::unique_ptr<GameObject> detached = std::move(*found);
    siblings.erase(found);
    _object.m_parent = nullptr;
    Transform::Moved();
    return detached;
}

// A negative or too large _index appends: among three siblings, 1 inserts in second place and 3
// goes to the end. The caller must refresh activation afterwards.
void SceneManager::Attach(std::unique_ptr<GameObject> _object, GameObject* _parent, Scene& _scene, int _index)
{
    GameObject& object = *_object;
    object.m_parent = _parent;
    Transform::Moved();
    auto& siblings = _parent != nullptr ? _parent->m_children : _scene.m_roots;
    if (_index < 0 || _index >= static_cast<int>(siblings.size()))
        siblings.push_back(std::move(_object));
    else
        siblings.insert(siblings.begin() + _index, std::move(_object));
    SetSceneOfSubtree(object, _scene);
}

void SceneManager::SetSceneOfSubtree(GameObject& _object, Scene& _scene)
{
    _object.m_scene = &_scene;
    for (const auto& child : _object.m_children)
        SetSceneOfSubtree(*child, _scene);
}

void SceneManager::RunUpdate()
{
    // Done before the loops start, while nothing relies on the slots of the registry.
    CompactRegistry();
    if (!m_pendingLoads.empty())
    {
        // Loads asked for by what runs here wait for the next frame.
        std::vector<PendingLoad> loads = std::move(m_pendingLoads);
        m_pendingLoads.clear();
        std::vector<PendingLoad> unfinished;
        for (PendingLoad& load : loads)
            if (!AdvanceLoad(load))
                unfinished.push_back(std::move(load));
        // Unfinished loads go in front of those requested meanwhile, so the queue keeps the order
        // of the requests.
        m_pendingLoads.insert(m_pendingLoads.begin(), std::make_move_iterator(unfinished.begin()),
                              std::make_move_iterator(unfinished.end()));
    }
    // Holds off CompactRegistry until the end, so count stays within the registry while callbacks
    // destroy components.
    ++m_iterating;
    // Components that appear during this stage are past the count and wait for the next frame.
    const std::size_t count = m_components.size();
    const bool startPending = m_startPending;
    // Cleared before the pass, so a component enabled during it raises the flag again and gets its
    // Start next frame if this pass misses it.
    m_startPending = false;
    for (std::size_t i = 0; startPending && i < count; ++i)
    {
        // Read afresh by index each time: the vector may have grown, and a destroyed component has
        // left a null here.
        Component* component = m_components[i];
        if (component != nullptr && component->m_live && !component->m_started)
        {
            component->m_started = true;
            RunGuarded(*component, "Start", [component] { component->Start(); });
        }
    }
    // Runs after the Start pass and before Update, so components started this frame already take
    // part in its fixed steps.
    RunFixedSteps(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = m_components[i];
        if (component != nullptr && component->m_live && component->m_started && !component->m_hasNoUpdate)
            RunGuarded(*component, "Update", [component] { component->Update(); });
    }
    --m_iterating;
}

void SceneManager::RunFixedSteps(std::size_t _count)
{
    // A step of zero or less would never catch up with game time, and the loop below would not
    // end.
    if (Time::fixedDeltaTime <= 0.0f)
        return;
    const double step = static_cast<double>(Time::fixedDeltaTime);
    // The fixed clock catches up with game time; the tolerance keeps a step that lands on the frame's time.
    while (Time::fixedTime + step <= Time::time + 1e-9)
    {
        Time::fixedTime += step;
        for (std::size_t i = 0; i < _count; ++i)
        {
            Component* component = m_components[i];
            if (component != nullptr && component->m_live && component->m_started &&
                !component->m_hasNoFixedUpdate)
                RunGuarded(*component, "FixedUpdate", [component] { component->FixedUpdate(); });
        }
        // Raised once per step, after the components have had their FixedUpdate for it.
        OnFixedStep.Raise();
    }
}

void SceneManager::RunLateUpdate()
{
    ++m_iterating;
    // Counted anew, so components registered during Update are within range, but they are skipped
    // until they have had their Start.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = m_components[i];
        if (component != nullptr && component->m_live && component->m_started &&
            !component->m_hasNoLateUpdate)
            RunGuarded(*component, "LateUpdate", [component] { component->LateUpdate(); });
    }
    --m_iterating;
}

} // namespace Engine
