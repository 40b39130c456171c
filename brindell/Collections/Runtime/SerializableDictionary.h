// A dictionary that authored assets store as two parallel lists of keys and values. It enumerates
// in the order keys were first inserted; after a load that is the order of first appearance in the
// stored key list, and a key stored twice keeps the value of its last appearance.
#pragma once

#include "brindell/Collections/Runtime/Extensions/ItemText.h"
#include "brindell/Collections/Runtime/InsertionOrderedMap.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Brindell::Collections
{

// How a dictionary hashes and compares its keys: the standard hash and equality. A dictionary given
// another comparer (one blind to case, say) treats the keys it calls equal as one key.
template <class TKey> struct KeyComparer
{
    std::size_t operator()(const TKey& _key) const { return std::hash<TKey>{}(_key); }
    bool operator()(const TKey& _first, const TKey& _second) const { return _first == _second; }
};

template <class TKey, class TValue, class TComparer = KeyComparer<TKey>> class SerializableDictionary
{
    using Map = InsertionOrderedMap<TKey, TValue, TComparer, TComparer>;

  public:
    using value_type = std::pair<const TKey, TValue>;

    // A live view of the keys or of the values: it walks the dictionary as it is at each use.
    template <bool ForKeys> class Collection
    {
        using Item = std::conditional_t<ForKeys, TKey, TValue>;

      public:
        class Iterator
        {
          public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Item;
            using difference_type = std::ptrdiff_t;
            using reference = const Item&;
            using pointer = const Item*;

            Iterator() = default;
            explicit Iterator(typename Map::const_iterator _at) : at(_at) {}
            reference operator*() const
            {
                if constexpr (ForKeys)
                    return at->first;
                else
                    return at->second;
            }
            pointer operator->() const { return &**this; }
            Iterator& operator++()
            {
                ++at;
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator before = *this;
                ++at;
                return before;
            }
            bool operator==(const Iterator& _other) const { return at == _other.at; }

          private:
            typename Map::const_iterator at;
        };

        explicit Collection(const SerializableDictionary& _owner) : owner(&_owner) {}
        Iterator begin() const { return Iterator(owner->innerDictionary.begin()); }
        Iterator end() const { return Iterator(owner->innerDictionary.end()); }
        int Count() const { return owner->Count(); }
        bool Contains(const Item& _item) const
        {
            if constexpr (ForKeys)
                return owner->ContainsKey(_item);
            else
                return owner->ContainsValue(_item);
        }
        // The same items in the same order.
        friend bool operator==(const Collection& _first, const Collection& _second)
        {
            return std::ranges::equal(_first, _second);
        }

      private:
        const SerializableDictionary* owner;
    };
    using KeyCollection = Collection<true>;
    using ValueCollection = Collection<false>;

    SerializableDictionary() = default;
    // A copy of another dictionary (any range of key and value pairs), in its order.
    template <class TDictionary>
    requires(
        !std::same_as<std::remove_cvref_t<TDictionary>, SerializableDictionary> &&
        std::ranges::input_range<TDictionary>) explicit SerializableDictionary(const TDictionary& _dictionary)
    {
        CopyFrom(_dictionary);
    }
    explicit SerializableDictionary(const TComparer& _comparer) : innerDictionary(0, _comparer, _comparer) {}
    explicit SerializableDictionary(std::size_t _capacity) : innerDictionary(_capacity) {}
    // A copy whose keys are hashed and compared by the comparer: of keys it calls equal, the first stays.
    template <std::ranges::input_range TDictionary>
    SerializableDictionary(const TDictionary& _dictionary, const TComparer& _comparer)
        : innerDictionary(0, _comparer, _comparer)
    {
        CopyFrom(_dictionary);
    }
    SerializableDictionary(std::size_t _capacity, const TComparer& _comparer)
        : innerDictionary(_capacity, _comparer, _comparer)
    {
    }
    // Copies and moves take the entries; the key and value views stay with the dictionary they view.
    SerializableDictionary(const SerializableDictionary& _other)
        : serializedKeys(_other.serializedKeys), serializedValues(_other.serializedValues),
          innerDictionary(_other.innerDictionary), hasSerializedKeys(_other.hasSerializedKeys),
          hasSerializedValues(_other.hasSerializedValues)
    {
    }
    SerializableDictionary(SerializableDictionary&& _other) noexcept
        : serializedKeys(std::move(_other.serializedKeys)),
          serializedValues(std::move(_other.serializedValues)),
          innerDictionary(std::move(_other.innerDictionary)), hasSerializedKeys(_other.hasSerializedKeys),
          hasSerializedValues(_other.hasSerializedValues)
    {
    }
    SerializableDictionary& operator=(const SerializableDictionary& _other)
    {
        if (this != &_other)
        {
            serializedKeys = _other.serializedKeys;
            serializedValues = _other.serializedValues;
            // The table's entries hold constant keys: a fresh copy is moved in rather than assigned over.
            innerDictionary = Map(_other.innerDictionary);
            hasSerializedKeys = _other.hasSerializedKeys;
            hasSerializedValues = _other.hasSerializedValues;
        }
        return *this;
    }
    SerializableDictionary& operator=(SerializableDictionary&& _other) noexcept
    {
        if (this != &_other)
        {
            serializedKeys = std::move(_other.serializedKeys);
            serializedValues = std::move(_other.serializedValues);
            innerDictionary = std::move(_other.innerDictionary);
            hasSerializedKeys = _other.hasSerializedKeys;
            hasSerializedValues = _other.hasSerializedValues;
        }
        return *this;
    }

    std::vector<TKey> serializedKeys;
    std::vector<TValue> serializedValues;

    // Reads or writes the two stored lists; whether each was present is remembered for the load hook.
    void Transfer(Engine::AssetFields& _fields)
    {
        if (_fields.IsReading())
        {
            hasSerializedKeys = _fields.Find("serializedKeys") != nullptr;
            hasSerializedValues = _fields.Find("serializedValues") != nullptr;
        }
        _fields.Field("serializedKeys", serializedKeys);
        _fields.Field("serializedValues", serializedValues);
    }

    void OnBeforeSerialize()
    {
        serializedKeys.clear();
        serializedValues.clear();
        for (const auto& [key, value] : innerDictionary)
        {
            serializedKeys.push_back(key);
            serializedValues.push_back(value);
        }
        hasSerializedKeys = hasSerializedValues = true;
    }

    // Rebuilds the table from the stored lists; a key stored again takes its later value without a word.
    // _owner names the asset for messages about keys that have no value (those are skipped: nothing reads
    // past a list).
    void OnAfterDeserialize(std::string_view _owner = {})
    {
        innerDictionary.clear();
        if (!DebugTools::Assert::IsTrue(hasSerializedKeys, "SerializableDictionary.OnAfterDeserialize: "
                                                           "serializedKeys is null, maybe the dictionary did "
                                                           "not serialize successfully"))
            return;
        if (!DebugTools::Assert::IsTrue(hasSerializedValues,
                                        "SerializableDictionary.OnAfterDeserialize: "
                                        "serializedValues is null, maybe the dictionary did "
                                        "not serialize successfully"))
            return;
        const std::string where = _owner.empty() ? std::string() : " in " + std::string(_owner);
        for (std::size_t i = 0; i < serializedKeys.size(); ++i)
        {
            if (i >= serializedValues.size())
            {
                Engine::Log::Error("SerializableDictionary.OnAfterDeserialize: key \"" +
                                   ItemText(serializedKeys[i]) + "\" at position " + std::to_string(i) +
                                   where + " has no value; skipped");
                continue;
            }
            innerDictionary.insert_or_assign(serializedKeys[i], serializedValues[i]);
        }
    }

    // Reading a present key; nullptr for an absent one.
    TValue* Find(const TKey& _key) { return innerDictionary.find(_key); }
    const TValue* Find(const TKey& _key) const { return innerDictionary.find(_key); }
    // Writing inserts the pair or replaces the value of a present key.
    TValue& operator[](const TKey& _key) { return innerDictionary[_key]; }

    // Live views, made on the first request and the same ones afterwards.
    const KeyCollection& Keys() const
    {
        if (!keys)
            keys.emplace(*this);
        return *keys;
    }
    const ValueCollection& Values() const
    {
        if (!values)
            values.emplace(*this);
        return *values;
    }
    int Count() const { return static_cast<int>(innerDictionary.size()); }
    bool IsReadOnly() const { return false; }

    // Adding a present key is refused and logged.
    bool Add(const TKey& _key, TValue _value)
    {
        if (innerDictionary.try_emplace(_key, std::move(_value)))
            return true;
        Engine::Log::Error("SerializableDictionary.Add: an item with the key \"" + ItemText(_key) +
                           "\" has already been added");
        return false;
    }
    bool Add(const value_type& _pair) { return Add(_pair.first, _pair.second); }
    void Clear() { innerDictionary.clear(); }
    bool ContainsKey(const TKey& _key) const { return innerDictionary.contains(_key); }
    bool TryGetValue(const TKey& _key, TValue& _value) const
    {
        if (const TValue* found = innerDictionary.find(_key))
        {
            _value = *found;
            return true;
        }
        _value = TValue{};
        return false;
    }
    bool Contains(const value_type& _pair) const
    {
        const TValue* found = innerDictionary.find(_pair.first);
        return found != nullptr && *found == _pair.second;
    }
    bool ContainsValue(const TValue& _value) const
    {
        for (const auto& [key, value] : innerDictionary)
        {
            if (value == _value)
                return true;
        }
        return false;
    }
    bool Remove(const TKey& _key) { return innerDictionary.erase(_key); }
    bool Remove(const value_type& _pair) { return Contains(_pair) && innerDictionary.erase(_pair.first); }
    // Not supported, as stored dictionaries never copy themselves out.
    void CopyTo(std::vector<value_type>&, int)
    {
        Engine::Log::Error("SerializableDictionary.CopyTo: the method or operation is not implemented.");
    }

    auto begin() { return innerDictionary.begin(); }
    auto end() { return innerDictionary.end(); }
    auto begin() const { return innerDictionary.begin(); }
    auto end() const { return innerDictionary.end(); }

  private:
    template <class TDictionary> void CopyFrom(const TDictionary& _dictionary)
    {
        for (const auto& [key, value] : _dictionary)
            Add(key, value);
    }

    Map innerDictionary;
    bool hasSerializedKeys = true;
    bool hasSerializedValues = true;
    mutable std::optional<KeyCollection> keys;
    mutable std::optional<ValueCollection> values;
};

} // namespace Brindell::Collections
