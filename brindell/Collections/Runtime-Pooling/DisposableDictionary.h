// A dictionary that goes back to its pool when disposed; it keeps the slot order of stored dictionaries.
#pragma once

#include "brindell/Collections/Runtime/InsertionOrderedMap.h"

namespace Brindell::Collections::Pooling
{

template <class K, class V> class PoolDictionary;

template <class K, class V> class DisposableDictionary : public InsertionOrderedMap<K, V>
{
  public:
    using PoolType = PoolDictionary<K, V>;
    void Dispose();
};

} // namespace Brindell::Collections::Pooling
