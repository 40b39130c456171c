// A pool of clones of one model scene object. Free clones wait inactive under a holder; a reused
// clone gets the model's local placement back, so it looks like a fresh copy. The pool's limit
// selects the mode: 0 turns pooling off (plain clones, destroyed when freed), -1 means no limit.
// Clones belong to their scene: one destroyed behind the pool's back is noticed and forgotten. A model
// with an interface rectangle gives clones whose rectangle comes back with their placement.
#pragma once

#include "brindell/Collections/Runtime-Pooling/Pool.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brindell::Collections::Pooling
{

class PoolGameObject : public Pool<Engine::GameObject>
{
  public:
    struct Instantiation
    {
        std::string prefabKeys;
        int frame = 0;
        bool allocated = false;
    };

    PoolGameObject(Engine::GameObject* _model, int _startingPoolSize, int _maximum);

    // Parks clones under the holder (deactivated); a pooling pool makes its starting clones anew.
    void InitializePool(Engine::Transform& _transform);
    // Destroys every clone, reserved or free.
    void DeInitializePool();
    bool IsInitialized() const { return isInitialized; }

    Engine::GameObject* InstantiateIn(Engine::Transform* _father, bool _usePool);
    Engine::GameObject* InstantiateIn(Engine::Transform* _father, const glm::vec3& _position,
                                      const glm::quat& _rotation, bool _usePool);
    template <class T> T* InstantiateIn(Engine::Transform* _father, bool _usePool)
    {
        Engine::GameObject* clone = InstantiateIn(_father, _usePool);
        return clone == nullptr ? nullptr : clone->GetComponent<T>();
    }
    template <class T>
    T* InstantiateIn(Engine::Transform* _father, const glm::vec3& _position, const glm::quat& _rotation,
                     bool _usePool)
    {
        Engine::GameObject* clone = InstantiateIn(_father, _position, _rotation, _usePool);
        return clone == nullptr ? nullptr : clone->GetComponent<T>();
    }
    Engine::GameObject* GetAvailablePrefab(bool _usePool);

    using Pool::ReserveInstance;
    Engine::GameObject* ReserveInstance() override;
    void FreeInstance(Engine::GameObject* _t, bool _renderAvailable) override;

    // Whether a clone still exists (not destroyed, nor about to be).
    bool Exists(Engine::GameObject* _clone) const;

    // A diagnostic record of instantiations; nothing in a normal build appends to it.
    static void RegisterInstantiation(std::string _id, bool _allocated);
    static std::vector<Instantiation>& Instantiations();

  protected:
    Engine::GameObject* CreateInstance() override;

  private:
    Engine::GameObject* PlainClone();
    void IcePoolInstance(Engine::GameObject* _poolInstance);
    void RevivePoolInstance(Engine::GameObject* _poolInstance, Engine::Transform* _parent);
    void Track(Engine::GameObject* _clone);

    // The model's interface rectangle, when it has one.
    bool hasLayoutRectangle = false;
    glm::vec2 initialSizeDelta{0.0f};
    glm::vec2 initialAnchorMin{0.0f};
    glm::vec2 initialAnchorMax{0.0f};
    glm::vec2 initialAnchoredPosition{0.0f};
    glm::vec2 initialPivot{0.0f};
    glm::vec3 initialLocalPosition{0.0f};
    glm::vec3 initialLocalScale{1.0f};
    glm::quat initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int instanceCount = 0;
    Engine::GameObject* baseModel;
    Engine::Transform* poolHolder = nullptr;
    bool isInitialized = false;
    int startingPoolSize;
    bool initialActiveValue = true;
    std::unordered_map<Engine::GameObject*, std::shared_ptr<const bool>> lifeTokens;
};

// A scene object reserved from the plain pool of empty scene objects, freed when disposed.
class PoolGameObjectHandle
{
  public:
    explicit PoolGameObjectHandle(Engine::GameObject* _value) : value(_value) {}
    ~PoolGameObjectHandle() { Dispose(); }
    PoolGameObjectHandle(const PoolGameObjectHandle&) = delete;
    PoolGameObjectHandle& operator=(const PoolGameObjectHandle&) = delete;
    static PoolGameObjectHandle Reserve();
    void Dispose();
    Engine::GameObject* Value() const { return value; }

  private:
    Engine::GameObject* value;
};

} // namespace Brindell::Collections::Pooling
