// Cloning, parking, reviving and tearing down pooled scene objects.
#include "brindell/Collections/Runtime-Pooling/PoolGameObject.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/SceneRectTransform.h"

namespace Brindell::Collections::Pooling
{

// Hands out clones of a model, either from a pool or as plain copies, and puts the model's
// placement back on each clone that InstantiateIn returns. InitializePool must supply the holder
// first; until then GetAvailablePrefab gives plain clones. Freed clones are parked under the
// holder, or destroyed when the limit is 0. The life tokens tie these paths together: they show
// whether the scene has destroyed a clone, so that its pointer is dropped instead of used.
PoolGameObject::PoolGameObject(Engine::GameObject* _model, int _startingPoolSize, int _maximum)
    : Pool(nullptr, _maximum), baseModel(_model), startingPoolSize(_startingPoolSize)
{
    if (baseModel != nullptr)
    {
        // The placement is copied once, here, so moving or resizing the model later does not
        // change what revived clones get.
        const Engine::Transform& model = baseModel->GetTransform();
        initialLocalScale = model.GetLocalScale();
        initialLocalRotation = model.GetLocalRotation();
        initialActiveValue = baseModel->IsActiveSelf();
        initialLocalPosition = model.GetLocalPosition();
        if (const auto* layout = baseModel->GetComponent<Engine::UI::SceneRectTransform>())
        {
            hasLayoutRectangle = true;
            initialSizeDelta = layout->rect.sizeDelta;
            initialAnchorMin = layout->rect.anchorMin;
            initialAnchorMax = layout->rect.anchorMax;
            initialAnchoredPosition = layout->rect.anchoredPosition;
            initialPivot = layout->rect.pivot;
        }
    }
}

std::vector<PoolGameObject::Instantiation>& PoolGameObject::Instantiations()
{
    // The storage is set aside once, on the first call, so the first 2048 records cause no
    // reallocation.
    static std::vector<Instantiation> instantiations = []
    {
        std::vector<Instantiation> made;
        made.reserve(2048);
        return made;
    }();
    return instantiations;
}

void PoolGameObject::RegisterInstantiation(std::string _id, bool _allocated)
{
    Instantiations().push_back({std::move(_id), static_cast<int>(Engine::Time::frameCount), _allocated});
}

bool PoolGameObject::Exists(Engine::GameObject* _clone) const
{
    if (_clone == nullptr)
        return false;
    const auto token = lifeTokens.find(_clone);
    // Objects the pool did not make are taken to exist; the pool cannot watch them.
    if (token == lifeTokens.end())
        return true;
    // The token is read first: once it says the clone is gone, the short circuit keeps the dead
    // pointer from being dereferenced.
    return *token->second && !_clone->IsPendingDestroy();
}

void PoolGameObject::Track(Engine::GameObject* _clone)
{
    if (_clone == nullptr)
        return;
    // A new object at the address of a destroyed clone: the old entries must not pass for it.
    const auto previous = lifeTokens.find(_clone);
    if (previous != lifeTokens.end() && !*previous->second)
        ForgetEverywhere(_clone);
    lifeTokens[_clone] = _clone->LifeToken();
}

Engine::GameObject* PoolGameObject::PlainClone()
{
    if (baseModel == nullptr)
        return nullptr;
    Engine::GameObject* clone = Engine::GameObject::Instantiate(*baseModel, nullptr, false);
    Track(clone);
    return clone;
}

Engine::GameObject* PoolGameObject::CreateInstance()
{
    if (baseModel == nullptr)
        return nullptr;
    // The model is switched off while it is copied, so the clone starts out inactive, and then
    // gets its own state back, even if no clone was made.
    const bool modelActive = baseModel->IsActiveSelf();
    baseModel->SetActive(false);
    Engine::GameObject* clone = Engine::GameObject::Instantiate(*baseModel, poolHolder, false);
    baseModel->SetActive(modelActive);
    if (clone == nullptr)
        return nullptr;
    // The number is taken before it is raised: a clone named "Crate" made when the count is 3
    // becomes "Crate-pooled#3", and the next one gets 4. Emptying the pool does not reset the
    // count.
    const Engine::FormatArg args[] = {clone->GetName(), instanceCount};
    clone->SetName(Engine::CompositeFormat("{0}-pooled#{1}", args));
    ++instanceCount;
    Track(clone);
    return clone;
}

void PoolGameObject::IcePoolInstance(Engine::GameObject* _poolInstance)
{
    // A clone the scene has already destroyed is left alone, so freeing one does not touch a dead
    // object.
    if (!Exists(_poolInstance))
        return;
    _poolInstance->SetActive(false);
    _poolInstance->GetTransform().SetParent(poolHolder, false);
}

void PoolGameObject::RevivePoolInstance(Engine::GameObject* _poolInstance, Engine::Transform* _parent)
{
    // The state is the one the model had when the pool was built, so a model that was inactive
    // then yields inactive clones.
    _poolInstance->SetActive(initialActiveValue);
    Engine::Transform& transform = _poolInstance->GetTransform();
    // The parent is set before the local values, because a change of parent may alter them; the
    // assignments that follow have the last word.
    transform.SetParent(_parent, true);
    transform.SetLocalRotation(initialLocalRotation);
    transform.SetLocalScale(initialLocalScale);
    transform.SetLocalPosition(initialLocalPosition);
    if (!hasLayoutRectangle)
        return;
    if (auto* layout = _poolInstance->GetComponent<Engine::UI::SceneRectTransform>())
    {
        layout->rect.sizeDelta = initialSizeDelta;
        layout->rect.anchorMin = initialAnchorMin;
        layout->rect.anchorMax = initialAnchorMax;
        layout->rect.anchoredPosition = initialAnchoredPosition;
        layout->rect.pivot = initialPivot;
    }
}

void PoolGameObject::InitializePool(Engine::Transform& _transform)
{
    _transform.GetGameObject().SetActive(false);
    // The holder must be known before EnsurePoolSize runs, since CreateInstance places new clones
    // under it.
    poolHolder = &_transform;
    // Only a positive limit rebuilds the pool and makes starting clones; with 0 or -1 the pool is
    // just marked ready.
    if (MaxPoolSize() > 0)
    {
        DeInitializePool();
        EnsurePoolSize(startingPoolSize);
    }
    // Set last, because DeInitializePool clears the flag on its way.
    isInitialized = true;
}

void PoolGameObject::DeInitializePool()
{
    for (int guard = 0; ReservedCount() > 0 && guard < 10000; ++guard)
    {
        Engine::GameObject* clone = FirstReserved();
        // Asked before the token is erased: Exists takes a clone without a token for a living one,
        // so the reverse order would send destroyed clones to Destroy.
        const bool exists = Exists(clone);
        RemoveReservedInstance(clone);
        if (exists)
            Engine::Object::Destroy(clone);
        lifeTokens.erase(clone);
    }
    for (int guard = 0; AvailableCount() > 0 && guard < 10000; ++guard)
    {
        // The base version is called by name to take a free clone out of the pool; the override
        // could answer with a new plain clone. Once reserved, the clone is removed just as in the
        // loop above.
        Engine::GameObject* clone = Pool::ReserveInstance();
        const bool exists = Exists(clone);
        RemoveReservedInstance(clone);
        if (exists)
            Engine::Object::Destroy(clone);
        lifeTokens.erase(clone);
    }
    isInitialized = false;
}

Engine::GameObject* PoolGameObject::ReserveInstance()
{
    if (MaxPoolSize() == 0)
        return PlainClone();
    return Pool::ReserveInstance();
}

void PoolGameObject::FreeInstance(Engine::GameObject* _t, bool _renderAvailable)
{
    // With pooling off there is nothing to park, so the clone is destroyed and its token dropped.
    if (MaxPoolSize() == 0)
    {
        if (Exists(_t))
            Engine::Object::Destroy(_t);
        lifeTokens.erase(_t);
        return;
    }
    Pool::FreeInstance(_t, _renderAvailable);
    // Parking comes after the base class has taken the clone back, and does nothing for one that
    // no longer exists.
    IcePoolInstance(_t);
}

Engine::GameObject* PoolGameObject::GetAvailablePrefab(bool _usePool)
{
    if (MaxPoolSize() == 0 || !_usePool || !isInitialized)
        return PlainClone();
    PoolList<Engine::GameObject*>::Lease destroyed;
    Engine::GameObject* clone = nullptr;
    // Reserves until a living clone turns up. If the scene destroyed the first two, both are
    // forgotten and the third is returned; if all 9999 attempts fail, the result is null.
    for (int attempt = 0; attempt < 9999; ++attempt)
    {
        clone = ReserveInstance();
        if (Exists(clone))
            break;
        // Forgotten at once: the next clone made may take the same address.
        RemoveReservedInstance(clone);
        lifeTokens.erase(clone);
        destroyed->push_back(clone);
        clone = nullptr;
    }
    return clone;
}

Engine::GameObject* PoolGameObject::InstantiateIn(Engine::Transform* _father, bool _usePool)
{
    Engine::GameObject* clone = GetAvailablePrefab(_usePool);
    if (clone != nullptr)
        RevivePoolInstance(clone, _father);
    return clone;
}

Engine::GameObject* PoolGameObject::InstantiateIn(Engine::Transform* _father, const glm::vec3& _position,
                                                  const glm::quat& _rotation, bool _usePool)
{
    // The clone is fully revived first, so the given position and rotation replace the model's
    // while its local scale stays.
    Engine::GameObject* clone = InstantiateIn(_father, _usePool);
    if (clone != nullptr)
        clone->GetTransform().SetPositionAndRotation(_position, _rotation);
    return clone;
}

PoolGameObjectHandle PoolGameObjectHandle::Reserve()
{
    Pool<Engine::GameObject>& pool = Pool<Engine::GameObject>::Instance();
    // The static's initializer runs once, so the factory is in place before the first reservation
    // and is not set again on later calls.
    static const bool hasFactory = [&pool]
    {
        pool.SetCreateInstanceFn([] { return Engine::GameObject::Create(); });
        return true;
    }();
    (void)hasFactory;
    return PoolGameObjectHandle(pool.ReserveInstance());
}

void PoolGameObjectHandle::Dispose()
{
    // The member is nulled as the object is handed over, so the destructor does not free it again
    // after an explicit Dispose.
    if (value != nullptr)
        Pool<Engine::GameObject>::Free(std::exchange(value, nullptr));
}

} // namespace Brindell::Collections::Pooling
