// The pool of scratch dictionaries: a reserved dictionary is always empty.
#pragma once

#include "brindell/Collections/Runtime-Pooling/DisposableDictionary.h"
#include "brindell/Collections/Runtime-Pooling/Pool.h"

namespace Brindell::Collections::Pooling
{

// Lends out scratch dictionaries for one pair of key and value types and takes them back through
// static calls that all go to one shared instance. Dispose on a dictionary ends in the same Free,
// so both ways of returning one are equivalent.
template <class K, class V> class PoolDictionary : public Pool<DisposableDictionary<K, V>>
{
  public:
    static PoolDictionary& Instance()
    {
        return static_cast<PoolDictionary&>(Pool<DisposableDictionary<K, V>>::Instance());
    }
    static DisposableDictionary<K, V>* Reserve() { return Instance().ReserveInstance(); }
    static void Free(DisposableDictionary<K, V>* _dictionary) { Instance().FreeInstance(_dictionary, true); }
    static void Free(InsertionOrderedMap<K, V>* _dictionary)
    {
        auto* candidate = reinterpret_cast<DisposableDictionary<K, V>*>(_dictionary);
        // The cast pointer goes no further than this lookup unless the pool has it reserved, so a
        // map from elsewhere is left alone.
        if (Instance().IsReserved(candidate))
            Free(candidate);
    }

    void ClearAllocated(DisposableDictionary<K, V>* _dictionary) override { _dictionary->clear(); }
};

template <class K, class V> void DisposableDictionary<K, V>::Dispose()
{
    PoolDictionary<K, V>::Free(this);
}

} // namespace Brindell::Collections::Pooling
