// A list that goes back to its pool when disposed.
#pragma once

#include <vector>

namespace Brindell::Collections::Pooling
{

template <class T> class PoolList;

template <class T> class DisposableList : public std::vector<T>
{
  public:
    using PoolType = PoolList<T>;
    void Dispose();
};

} // namespace Brindell::Collections::Pooling
