// A template definition: a model scene object and how its clones are pooled. The model is given by
// code (Init) or named in content: a root object of that name in the prefab scene.
#pragma once

#include "brindell/Collections/Runtime-Pooling/PoolGameObject.h"
#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Collections/Runtime/Definitions/Prefabs/IPrefabPoolComponent.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <memory>
#include <vector>

namespace Brindell::Collections::Definitions
{

class PrefabDefinition : public GenericDefinition
{
  public:
    PrefabDefinition() { isEnabled = true; }

    // A starting size above 0 turns on unlimited pooling; 0 turns pooling off.
    void Init(const std::string& _id, Engine::GameObject* _template, int _startingPoolSize,
              std::vector<Tag> _tags);
    using GenericDefinition::Init;

    Engine::GameObject* GetPrefabSync();
    template <class T> T* GetPrefabSync()
    {
        Engine::GameObject* model = GetPrefabSync();
        return model == nullptr ? nullptr : model->GetComponent<T>();
    }
    // Runs before returning; an asynchronous definition never calls it.
    void GetPrefabAsync(const std::function<void(Engine::GameObject*)>& _callback);
    template <class T> void GetPrefabAsync(const std::function<void(T*)>& _callback)
    {
        GetPrefabAsync([&](Engine::GameObject* _model)
                       { _callback(_model == nullptr ? nullptr : _model->GetComponent<T>()); });
    }

    void InitializePool(Engine::Transform* _transform, bool _deferredIfAsync = true);
    void DeInitializePool();

    Engine::GameObject* InstantiateInSync(Engine::Transform* _father, bool _usePool = true);
    Engine::GameObject* InstantiateInSync(Engine::Transform* _father, const glm::vec3& _position,
                                          const glm::quat& _rotation, bool _usePool = true);
    template <class T> T* InstantiateInSync(Engine::Transform* _father, bool _usePool = true)
    {
        Engine::GameObject* clone = InstantiateInSync(_father, _usePool);
        return clone == nullptr ? nullptr : clone->GetComponent<T>();
    }
    template <class T>
    T* InstantiateInSync(Engine::Transform* _father, const glm::vec3& _position, const glm::quat& _rotation,
                         bool _usePool = true)
    {
        Engine::GameObject* clone = InstantiateInSync(_father, _position, _rotation, _usePool);
        return clone == nullptr ? nullptr : clone->GetComponent<T>();
    }
    // The clone is handed to the callback once the model is there (at once for a model given by code
    // or named in content); the pool is initialised first under the holder remembered for it.
    void InstantiateInAsync(const std::function<void(Engine::GameObject*)>& _callback,
                            Engine::Transform* _father, bool _usePool = true);
    void InstantiateInAsync(const std::function<void(Engine::GameObject*)>& _callback,
                            Engine::Transform* _father, const glm::vec3& _position,
                            const glm::quat& _rotation, bool _usePool = true);
    template <class T>
    void InstantiateInAsync(const std::function<void(T*)>& _callback, Engine::Transform* _father,
                            bool _usePool = true)
    {
        InstantiateInAsync(Typed(_callback), _father, _usePool);
    }
    template <class T>
    void InstantiateInAsync(const std::function<void(T*)>& _callback, Engine::Transform* _father,
                            const glm::vec3& _position, const glm::quat& _rotation, bool _usePool = true)
    {
        InstantiateInAsync(Typed(_callback), _father, _position, _rotation, _usePool);
    }

    // Back to the pool when it is initialised; otherwise nothing.
    void FreePrefabInstance(Engine::GameObject* _clone, bool _flag = false);

    int MaximumPoolSizeToUse() const;
    bool IsAsync() const;
    Pooling::PoolGameObject* Pool() const { return prefabPool.get(); }

    void Transfer(Engine::AssetFields& _fields);

  private:
    template <class T>
    static std::function<void(Engine::GameObject*)> Typed(const std::function<void(T*)>& _callback)
    {
        if (!_callback)
            return {};
        return [_callback](Engine::GameObject* _clone)
        { _callback(_clone == nullptr ? nullptr : _clone->GetComponent<T>()); };
    }
    // Takes a clone from the pool (initialised first under the remembered holder) and finalises it.
    Engine::GameObject* InstantiateDeferred(Engine::Transform* _father, const glm::vec3* _position,
                                            const glm::quat* _rotation, bool _usePool);

    bool HasPoolAndMaximumPoolSize() const { return enablePooling && limitMaximumPoolSize; }
    Pooling::PoolGameObject& PrefabPool();
    bool PoolInitialized() const { return prefabPool && prefabPool->IsInitialized(); }
    void FinalizePoolInstantiation(Engine::GameObject* _go);
    Engine::GameObject* PrefabBase() const;

    std::string prefabBase; // the name of a root object of the prefab scene
    bool enablePooling = false;
    bool limitMaximumPoolSize = false;
    int maxPoolSize = 1;
    int startingPoolSize = 0;
    Engine::ObjectRef<Engine::GameObject> prefabBaseForPool;
    Engine::Transform* prefabPoolDeferredParent = nullptr;
    std::unique_ptr<Pooling::PoolGameObject> prefabPool;
    // Callbacks waiting for a model that is still loading; models are never loaded late here.
    std::vector<std::function<void(Engine::GameObject*)>> pendingPrefabLoadingCallbacks;
};

} // namespace Brindell::Collections::Definitions
