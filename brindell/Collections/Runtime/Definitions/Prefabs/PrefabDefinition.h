// A template definition: a model scene object and how its clones are pooled. The model is given by
// code (Init) or named in content: a root object of that name in the prefab scene.
#pragma once

#include "brindell/Collections/Runtime-Pooling/PoolGameObject.h"
#include "brindell/Collections/Runtime/Definitions/GenericDefinition.h"
#include "brindell/Collections/Runtime/Definitions/Prefabs/IPrefabPoolComponent.h"
#include "engine/scene/ObjectRef.h"

#include <functional>
#include <memory>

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
    void InstantiateInAsync(const std::function<void(Engine::GameObject*)>& _callback,
                            Engine::Transform* _father, bool _usePool = true);

    // Back to the pool when it is initialised; otherwise nothing.
    void FreePrefabInstance(Engine::GameObject* _clone, bool _flag = false);

    int MaximumPoolSizeToUse() const;
    bool IsAsync() const;
    Pooling::PoolGameObject* Pool() const { return prefabPool.get(); }

    void Transfer(Engine::AssetFields& _fields);

  private:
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
};

} // namespace Brindell::Collections::Definitions
