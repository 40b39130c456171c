// A reserved instance of Pool<T> that is freed when the handle is disposed or goes out of scope.
#pragma once

#include "brindell/Collections/Runtime-Pooling/Pool.h"

#include <utility>

namespace Brindell::Collections::Pooling
{

template <class T> class PoolHandle
{
  public:
    explicit PoolHandle(T* _value) : value(_value) {}
    ~PoolHandle() { Dispose(); }
    PoolHandle(PoolHandle&& _other) noexcept : value(std::exchange(_other.value, nullptr)) {}
    PoolHandle(const PoolHandle&) = delete;
    PoolHandle& operator=(const PoolHandle&) = delete;

    static PoolHandle Reserve() { return PoolHandle(Pool<T>::Reserve()); }
    void Dispose()
    {
        if (value != nullptr)
            Pool<T>::Free(std::exchange(value, nullptr));
    }
    T* Value() const { return value; }

  private:
    T* value;
};

} // namespace Brindell::Collections::Pooling
