// One process-wide pool per type: free instances are handed out oldest first, reserved ones are
// remembered until they come back. Instances made by the default factory belong to the pool and
// live as long as it does; a custom factory's instances belong to whoever the factory gave them to.
#pragma once

#include "brindell/Collections/Runtime/InsertionOrderedMap.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Brindell::Collections::Pooling
{

template <class T> class Pool
{
  public:
    using CreateInstanceDelegate = std::function<T*()>;

    // An absent factory means T's parameterless constructor; -1 means no limit.
    explicit Pool(CreateInstanceDelegate _creator = nullptr, int _maxPoolSize = -1)
        : creator(std::move(_creator)), maxPoolSize(_maxPoolSize == -1 ? INT_MAX : _maxPoolSize)
    {
    }
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    static Pool& Instance()
    {
        std::unique_ptr<Pool>& single = SingleInstance();
        if (!single)
        {
            if constexpr (requires { typename T::PoolType; })
                single = std::make_unique<typename T::PoolType>();
            else
                single = std::make_unique<Pool>();
        }
        return *single;
    }
    static T* Reserve() { return Instance().ReserveInstance(); }
    static void Free(T* _t) { Instance().FreeInstance(_t, true); }

    virtual T* ReserveInstance(bool& _newInstanceCreated)
    {
        T* instance;
        if (availableItems.empty())
        {
            instance = CreateInstance();
            ++totalCreatedCount;
            _newInstanceCreated = true;
        }
        else
        {
            instance = availableItems.front();
            availableItems.pop_front();
            _newInstanceCreated = false;
        }
        if (static_cast<int>(reservedItems.size()) < maxPoolSize)
            reservedItems.insert_or_assign(instance, true);
        else
            ++allocatedNotPooledCount;
        return instance;
    }
    virtual T* ReserveInstance()
    {
        bool created = false;
        return ReserveInstance(created);
    }

    // _renderAvailable: whether the instance may be handed out again.
    virtual void FreeInstance(T* _t, bool _renderAvailable)
    {
        if (reservedItems.contains(_t))
        {
            ClearAllocated(_t);
            reservedItems.erase(_t);
            if (_renderAvailable)
                availableItems.push_back(_t);
            else
                Drop(_t);
        }
        else if (allocatedNotPooledCount > 0)
        {
            ClearAllocated(_t);
            --allocatedNotPooledCount;
            Drop(_t);
        }
    }

    // Forgets a reserved instance without making it available again.
    void RemoveReservedInstance(T* _t) { FreeInstance(_t, false); }

    void EnsurePoolSize(int _desiredPoolSize)
    {
        while (static_cast<int>(availableItems.size() + reservedItems.size()) < _desiredPoolSize)
        {
            availableItems.push_back(CreateInstance());
            ++totalCreatedCount;
        }
    }

    // Queues an instance as free, uncounted and unchecked; the pool does not own it.
    void AddInstance(T* _t) { availableItems.push_back(_t); }

    void SetCreateInstanceFn(CreateInstanceDelegate _creator) { creator = std::move(_creator); }

    // Empties the free queue and drops the process-wide pool, so that the next static use makes a
    // new one. A dropped pool is kept aside: lists its users still hold stay valid.
    virtual void Clear()
    {
        while (!availableItems.empty())
        {
            T* free = availableItems.front();
            availableItems.pop_front();
            Drop(free);
        }
        std::unique_ptr<Pool>& single = SingleInstance();
        if (single)
            Retired().push_back(std::move(single));
    }

    // Called on every instance that comes back; derived pools reset it here.
    virtual void ClearAllocated(T*) {}

    int TotalAllocatedCount() const { return totalCreatedCount; }
    int ReservedCount() const { return static_cast<int>(reservedItems.size()); }
    int AvailableCount() const { return static_cast<int>(availableItems.size()); }
    int AllocatedNotPooledCount() const { return allocatedNotPooledCount; }
    bool IsReserved(const T* _t) const { return reservedItems.contains(const_cast<T*>(_t)); }

  protected:
    const std::deque<T*>& GetEnumerable() const { return availableItems; }
    // The reserved instance that has held its slot longest.
    T* FirstReserved() const { return reservedItems.empty() ? nullptr : reservedItems.begin()->first; }
    int MaxPoolSize() const { return maxPoolSize; }
    // Drops every trace of an instance (free or reserved), for one that is gone for good.
    void ForgetEverywhere(T* _t)
    {
        reservedItems.erase(_t);
        std::erase(availableItems, _t);
    }

    // Where an instance comes from when the queue is empty; pools of engine objects override it.
    virtual T* CreateInstance()
    {
        if (creator)
            return creator();
        if constexpr (std::is_default_constructible_v<T>)
        {
            auto made = std::make_unique<T>();
            T* raw = made.get();
            owned.emplace(raw, std::move(made));
            return raw;
        }
        else
        {
            return nullptr;
        }
    }

  private:
    static std::unique_ptr<Pool>& SingleInstance()
    {
        static std::unique_ptr<Pool> single;
        return single;
    }
    static std::vector<std::unique_ptr<Pool>>& Retired()
    {
        static std::vector<std::unique_ptr<Pool>> retired;
        return retired;
    }

    void Drop(T* _t) { owned.erase(_t); }

    std::deque<T*> availableItems;
    InsertionOrderedMap<T*, bool> reservedItems;
    int totalCreatedCount = 0;
    int allocatedNotPooledCount = 0;
    CreateInstanceDelegate creator;
    int maxPoolSize;
    std::unordered_map<T*, std::unique_ptr<T>> owned;
};

} // namespace Brindell::Collections::Pooling
