// A hash map that enumerates in slot order: entries sit in the order their keys were first
// inserted, and a key inserted after removals takes the slot removed most recently. Stored
// dictionaries and registries rely on this order, because seeded draws walk it.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brindell::Collections
{

// Keeps the entries in a slot vector, with a hash table from key to slot number: lookups go
// through the table, while enumeration walks the vector and steps over empty slots. Removal
// empties a slot and chains it onto a free list, which insertion uses up before it appends. Table,
// slots and free list must change together, or a key would lead to the wrong slot. Pointers and
// references to values are lost once an insertion makes the vector reallocate.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class InsertionOrderedMap
{
    struct Slot
    {
        // Optional, so that a removed entry leaves a hole and later entries keep their slot
        // numbers. The constant key rules out assignment, so entries are built with emplace and
        // dropped with reset.
        std::optional<std::pair<const K, V>> entry;
        // Links one empty slot to the next; -1 ends the chain.
        int nextFree = -1;
    };

  public:
    using value_type = std::pair<const K, V>;

    template <bool Const> class Iterator
    {
        using Slots = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;

      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::pair<const K, V>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(Slots* _slots, std::size_t _index) : m_slots(_slots), m_index(_index) { Skip(); }
        reference operator*() const { return *(*m_slots)[m_index].entry; }
        pointer operator->() const { return &*(*m_slots)[m_index].entry; }
        Iterator& operator++()
        {
            ++m_index;
            Skip();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Compares positions only, so both iterators must come from the same map.
        bool operator==(const Iterator& _other) const { return m_index == _other.m_index; }

      private:
        void Skip()
        {
            // Stops at the slot count, which is also where end() stands, so holes at the tail
            // don't carry a loop past its end. The null test serves a default-constructed
            // iterator.
            while (m_slots != nullptr && m_index < m_slots->size() && !(*m_slots)[m_index].entry)
                ++m_index;
        }
        Slots* m_slots = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    InsertionOrderedMap() = default;
    explicit InsertionOrderedMap(std::size_t _capacity)
    {
        m_slots.reserve(_capacity);
        m_index.reserve(_capacity);
    }
    // Keys hashed and compared by the given objects (a case-blind comparer, say).
    InsertionOrderedMap(std::size_t _capacity, const Hash& _hash, const KeyEqual& _equal)
        : m_index(_capacity, _hash, _equal)
    {
        m_slots.reserve(_capacity);
    }

    // Counted from the table, since the slot vector also counts holes.
    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }

    bool contains(const K& _key) const { return m_index.find(_key) != m_index.end(); }

    V* find(const K& _key)
    {
        const auto found = m_index.find(_key);
        return found == m_index.end() ? nullptr : &m_slots[found->second].entry->second;
    }
    const V* find(const K& _key) const
    {
        const auto found = m_index.find(_key);
        return found == m_index.end() ? nullptr : &m_slots[found->second].entry->second;
    }

    // Inserts the pair, or replaces the value of a present key in its place; true when inserted.
    bool insert_or_assign(const K& _key, V _value)
    {
        if (V* present = find(_key))
        {
            *present = std::move(_value);
            return false;
        }
        int slot;
        // With A, B, C stored, erasing A and then B leaves the free list at slot 1, then 0. Adding
        // D fills slot 1 and E slot 0, so enumeration gives E, D, C.
        if (m_freeList >= 0)
        {
            slot = m_freeList;
            m_freeList = m_slots[slot].nextFree;
            m_slots[slot].nextFree = -1;
        }
        else
        {
            slot = static_cast<int>(m_slots.size());
            m_slots.emplace_back();
        }
        m_slots[slot].entry.emplace(_key, std::move(_value));
        m_index.emplace(_key, slot);
        return true;
    }

    // Inserts only a new key; false (and nothing changed) when the key is present.
    bool try_emplace(const K& _key, V _value)
    {
        if (contains(_key))
            return false;
        return insert_or_assign(_key, std::move(_value));
    }

    V& operator[](const K& _key)
    {
        if (V* present = find(_key))
            return *present;
        insert_or_assign(_key, V{});
        // Looked up afresh, as the insertion reports only a bool and may have moved the slots.
        return *find(_key);
    }

    bool erase(const K& _key)
    {
        const auto found = m_index.find(_key);
        if (found == m_index.end())
            return false;
        // Copied out first, because erasing from the table invalidates found.
        const int slot = found->second;
        m_index.erase(found);
        m_slots[slot].entry.reset();
        m_slots[slot].nextFree = m_freeList;
        m_freeList = slot;
        return true;
    }

    void clear()
    {
        m_slots.clear();
        m_index.clear();
        // A slot number left here would send the next insertion into the emptied vector.
        m_freeList = -1;
    }

    iterator begin() { return iterator(&m_slots, 0); }
    iterator end() { return iterator(&m_slots, m_slots.size()); }
    const_iterator begin() const { return const_iterator(&m_slots, 0); }
    const_iterator end() const { return const_iterator(&m_slots, m_slots.size()); }

  private:
    std::vector<Slot> m_slots;
    std::unordered_map<K, int, Hash, KeyEqual> m_index;
    int m_freeList = -1;
};

} // namespace Brindell::Collections
