// A set of distinct items that tells its observers when an item is added, removed, changed or the
// set is cleared. It refers to items that others own. Items are equal when they are the same
// object or, for types with ==, when == says so.
#pragma once

#include "brindell/Collections/Runtime/IWatchedSetItem.h"
#include "engine/core/Event.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Brindell::Collections
{

template <class T> class WatchedSet
{
  public:
    WatchedSet() = default;
    explicit WatchedSet(std::size_t _capacity) { container.reserve(_capacity); }
    // Copies the sequence as it is, duplicates and nulls included, and watches every occurrence.
    template <class Range> explicit WatchedSet(const Range& _collection)
    {
        for (T* item : _collection)
        {
            container.push_back(item);
            if (item != nullptr)
                Watch(item);
        }
    }
    ~WatchedSet()
    {
        for (auto& [item, subscriptions] : watches)
        {
            for (Engine::SubscriptionId id : subscriptions)
                item->OnUpdated().Unsubscribe(id);
        }
    }
    WatchedSet(const WatchedSet&) = delete;
    WatchedSet& operator=(const WatchedSet&) = delete;

    Engine::Event<T*> OnItemAdded;
    Engine::Event<T*> OnItemRemoved;
    Engine::Event<T*> OnItemUpdated;
    Engine::Event<> OnCleared;

    int Count() const { return static_cast<int>(container.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T* _item) const
    {
        return std::any_of(container.begin(), container.end(),
                           [&](const T* _held) { return Equal(_held, _item); });
    }
    void CopyTo(std::vector<T*>& _array, int _arrayIndex) const
    {
        std::copy(container.begin(), container.end(), _array.begin() + _arrayIndex);
    }

    void Add(T* _item)
    {
        if (_item == nullptr || Contains(_item))
            return;
        container.push_back(_item);
        Watch(_item);
        OnItemAdded.Raise(_item);
    }

    bool Remove(T* _item)
    {
        if (_item == nullptr)
            return false;
        const auto found = std::find_if(container.begin(), container.end(),
                                        [&](const T* _held) { return Equal(_held, _item); });
        const bool removed = found != container.end();
        if (removed)
            container.erase(found);
        Unwatch(_item);
        if (!removed)
            return false;
        OnItemRemoved.Raise(_item);
        return true;
    }

    void Clear()
    {
        for (T* item : container)
        {
            if (item != nullptr)
                Unwatch(item);
        }
        container.clear();
        OnCleared.Raise();
    }

    auto begin() const { return container.begin(); }
    auto end() const { return container.end(); }

  private:
    static bool Equal(const T* _a, const T* _b)
    {
        if (_a == _b)
            return true;
        if (_a == nullptr || _b == nullptr)
            return false;
        if constexpr (requires { *_a == *_b; })
            return *_a == *_b;
        else
            return false;
    }
    void Watch(T* _item)
    {
        watches[_item].push_back(
            _item->OnUpdated().Subscribe([this](T* _updated) { OnItemUpdated.Raise(_updated); }));
    }
    // Ends one subscription of the set on that very object.
    void Unwatch(T* _item)
    {
        auto found = watches.find(_item);
        if (found == watches.end() || found->second.empty())
            return;
        _item->OnUpdated().Unsubscribe(found->second.back());
        found->second.pop_back();
        if (found->second.empty())
            watches.erase(found);
    }

    std::vector<T*> container;
    std::map<T*, std::vector<Engine::SubscriptionId>> watches;
};

} // namespace Brindell::Collections
