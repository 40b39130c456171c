// A dictionary that authored assets store as two parallel lists of keys and values. It enumerates
// in the order keys were first inserted; after a load that is the order of first appearance in the
// stored key list, and a key stored twice keeps the value of its last appearance.
#pragma once

#include "brindell/Collections/Runtime/Extensions/ItemText.h"
#include "brindell/Collections/Runtime/InsertionOrderedMap.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brindell::Collections
{

template <class TKey, class TValue> class SerializableDictionary
{
  public:
    using value_type = std::pair<const TKey, TValue>;

    SerializableDictionary() = default;
    explicit SerializableDictionary(std::size_t _capacity) : innerDictionary(_capacity) {}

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

    // Rebuilds the table from the stored lists. _owner names the asset for messages about keys
    // that were stored twice or that have no value (those are skipped: nothing reads past a list).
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
            if (!innerDictionary.insert_or_assign(serializedKeys[i], serializedValues[i]))
                Engine::Log::Warning("SerializableDictionary.OnAfterDeserialize: key \"" +
                                     ItemText(serializedKeys[i]) + "\" is stored again at position " +
                                     std::to_string(i) + where + "; that later value is kept");
        }
    }

    // Reading a present key; nullptr for an absent one.
    TValue* Find(const TKey& _key) { return innerDictionary.find(_key); }
    const TValue* Find(const TKey& _key) const { return innerDictionary.find(_key); }
    // Writing inserts the pair or replaces the value of a present key.
    TValue& operator[](const TKey& _key) { return innerDictionary[_key]; }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        for (const auto& [key, value] : innerDictionary)
            keys.push_back(key);
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        for (const auto& [key, value] : innerDictionary)
            values.push_back(value);
        return values;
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
    InsertionOrderedMap<TKey, TValue> innerDictionary;
    bool hasSerializedKeys = true;
    bool hasSerializedValues = true;
};

} // namespace Brindell::Collections
