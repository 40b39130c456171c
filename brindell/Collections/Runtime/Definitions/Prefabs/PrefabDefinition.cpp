// Template definitions: models, their pools and clone instantiation.
#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabDefinition.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Brindell::Collections::Definitions
{

// Finds the model of a template definition, builds its pool on demand and hands out clones. The
// model comes from Init or is looked up by name in the prefab scene, and it has to be known before
// the pool is created, since the pool receives it on construction. A definition with neither
// source yet can only remember its holder, which InstantiateDeferred later uses to initialise the
// pool. Pooled clones are told their source definition before the caller gets them.
void PrefabDefinition::Init(const std::string& _id, Engine::GameObject* _template, int _startingPoolSize,
                            std::vector<Tag> _tags)
{
    prefabBaseForPool = _template;
    enablePooling = _startingPoolSize > 0;
    // A starting size of 5 gives pooling on and a maximum of -1, meaning no limit; 0 gives pooling
    // off and a maximum of 0.
    maxPoolSize = _startingPoolSize > 0 ? -1 : 0;
    startingPoolSize = _startingPoolSize;
    GenericDefinition::Init(_id, std::move(_tags));
}

Engine::GameObject* PrefabDefinition::PrefabBase() const
{
    if (prefabBase.empty())
        return nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    if (scenes == nullptr)
        return nullptr;
    // Root objects alone are compared, so a nested object of that name is not found; among equal
    // names the first root wins.
    for (Engine::GameObject* root : scenes->GetPrefabScene().GetRootGameObjects())
    {
        if (root->GetName() == prefabBase)
            return root;
    }
    return nullptr;
}

bool PrefabDefinition::IsAsync() const
{
    // This looks at the content name alone, so a model given through Init does not change the
    // answer. That is why GetPrefabAsync and InitializePool also test prefabBaseForPool.
    return prefabBase.empty();
}

int PrefabDefinition::MaximumPoolSizeToUse() const
{
    // With pooling on, a limit of 8 gives 8 when limiting is on and -1 when it is off. With
    // pooling off the result is 0, whatever the stored maximum.
    if (HasPoolAndMaximumPoolSize())
        return maxPoolSize;
    return enablePooling ? -1 : 0;
}

Pooling::PoolGameObject& PrefabDefinition::PrefabPool()
{
    // The pool takes the model and sizes as they are at the first call; later changes to these
    // fields do not reach it. Callers therefore resolve the model first.
    if (!prefabPool)
        prefabPool = std::make_unique<Pooling::PoolGameObject>(prefabBaseForPool.Get(), startingPoolSize,
                                                               MaximumPoolSizeToUse());
    return *prefabPool;
}

Engine::GameObject* PrefabDefinition::GetPrefabSync()
{
    // A found model is kept for later calls, while a failed lookup is tried again next time.
    if (!prefabBaseForPool)
        prefabBaseForPool = PrefabBase();
    return prefabBaseForPool.Get();
}

void PrefabDefinition::GetPrefabAsync(const std::function<void(Engine::GameObject*)>& _callback)
{
    // A model already at hand comes first, which also covers one given by code. For a named model
    // the callback may receive null when no root has that name.
    if (prefabBaseForPool)
        _callback(prefabBaseForPool.Get());
    else if (!IsAsync())
        _callback(GetPrefabSync());
}

void PrefabDefinition::InitializePool(Engine::Transform* _transform, bool _deferredIfAsync)
{
    if (PoolInitialized())
        return;
    // No model can be had yet, so just the holder is kept. InstantiateDeferred passes false to get
    // past this branch.
    if (IsAsync() && _deferredIfAsync && !prefabBaseForPool)
    {
        prefabPoolDeferredParent = _transform;
        return;
    }
    // Must come before PrefabPool(), which would otherwise build the pool without the named model.
    if (!IsAsync())
        GetPrefabSync();
    if (_transform != nullptr)
        PrefabPool().InitializePool(*_transform);
}

void PrefabDefinition::DeInitializePool()
{
    // The pool object itself is kept, so the same pool can be initialised again, as PrefabDatabase
    // does when it rebuilds its pools.
    if (PoolInitialized())
        prefabPool->DeInitializePool();
}

void PrefabDefinition::FinalizePoolInstantiation(Engine::GameObject* _go)
{
    if (_go == nullptr)
        return;
    // A clone without such a component is left as it is.
    if (auto* component = _go->GetComponent<IPrefabPoolComponent>())
        component->SetPrefabPoolSource(this);
}

Engine::GameObject* PrefabDefinition::InstantiateInSync(Engine::Transform* _father, bool _usePool)
{
    GetPrefabSync();
    Engine::GameObject* clone = PrefabPool().InstantiateIn(_father, _usePool);
    if (_usePool)
        FinalizePoolInstantiation(clone);
    return clone;
}

Engine::GameObject* PrefabDefinition::InstantiateInSync(Engine::Transform* _father,
                                                        const glm::vec3& _position,
                                                        const glm::quat& _rotation, bool _usePool)
{
    GetPrefabSync();
    Engine::GameObject* clone = PrefabPool().InstantiateIn(_father, _position, _rotation, _usePool);
    if (_usePool)
        FinalizePoolInstantiation(clone);
    return clone;
}

Engine::GameObject* PrefabDefinition::InstantiateDeferred(Engine::Transform* _father,
                                                          const glm::vec3* _position,
                                                          const glm::quat* _rotation, bool _usePool)
{
    // Does nothing when the pool is already initialised or no holder was remembered.
    InitializePool(prefabPoolDeferredParent, false);
    // The position decides which form is used, and the rotation is then read without a test, so
    // both must be passed together.
    Engine::GameObject* clone = _position != nullptr
                                    ? PrefabPool().InstantiateIn(_father, *_position, *_rotation, _usePool)
                                    : PrefabPool().InstantiateIn(_father, _usePool);
    if (_usePool)
        FinalizePoolInstantiation(clone);
    return clone;
}

void PrefabDefinition::InstantiateInAsync(const std::function<void(Engine::GameObject*)>& _callback,
                                          Engine::Transform* _father, bool _usePool)
{
    // Capturing by reference holds because GetPrefabAsync runs this before it returns or not at
    // all; storing the callback for later would leave the references dangling.
    GetPrefabAsync(
        [&](Engine::GameObject*)
        {
            Engine::GameObject* clone = InstantiateDeferred(_father, nullptr, nullptr, _usePool);
            if (_callback)
                _callback(clone);
        });
}

void PrefabDefinition::InstantiateInAsync(const std::function<void(Engine::GameObject*)>& _callback,
                                          Engine::Transform* _father, const glm::vec3& _position,
                                          const glm::quat& _rotation, bool _usePool)
{
    GetPrefabAsync(
        [&](Engine::GameObject*)
        {
            Engine::GameObject* clone = InstantiateDeferred(_father, &_position, &_rotation, _usePool);
            if (_callback)
                _callback(clone);
        });
}

void PrefabDefinition::FreePrefabInstance(Engine::GameObject* _clone, bool)
{
    if (PoolInitialized())
        prefabPool->FreeInstance(_clone, true);
}

void PrefabDefinition::Transfer(Engine::AssetFields& _fields)
{
    // The base fields go first. The model reference, the remembered holder and the pool are not
    // stored, so after reading, a named model is looked up again through prefabBase.
    GenericDefinition::Transfer(_fields);
    _fields.Field("prefabBase", prefabBase);
    _fields.Field("enablePooling", enablePooling);
    _fields.Field("limitMaximumPoolSize", limitMaximumPoolSize);
    _fields.Field("maxPoolSize", maxPoolSize);
    _fields.Field("startingPoolSize", startingPoolSize);
}

} // namespace Brindell::Collections::Definitions
