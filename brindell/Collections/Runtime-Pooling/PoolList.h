// The pool of scratch lists of T: a reserved list is always empty and keeps the storage it grew.
// Use Lease for a list that goes back when the scope ends.
#pragma once

#include "brindell/Collections/Runtime-Pooling/DisposableList.h"
#include "brindell/Collections/Runtime-Pooling/Pool.h"

namespace Brindell::Collections::Pooling
{

template <class T> class PoolList : public Pool<DisposableList<T>>
{
  public:
    static PoolList& Instance() { return static_cast<PoolList&>(Pool<DisposableList<T>>::Instance()); }
    static DisposableList<T>* Reserve() { return Instance().ReserveInstance(); }
    static void Free(DisposableList<T>* _list) { Instance().FreeInstance(_list, true); }
    // A list that did not come from the pool is ignored (it is only looked up, never touched).
    static void Free(std::vector<T>* _list)
    {
        auto* candidate = reinterpret_cast<DisposableList<T>*>(_list);
        if (Instance().IsReserved(candidate))
            Free(candidate);
    }

    void ClearAllocated(DisposableList<T>* _list) override { _list->clear(); }

    // A reserved list handed back when the lease ends.
    class Lease
    {
      public:
        Lease() : m_list(Reserve()) {}
        ~Lease()
        {
            if (m_list != nullptr)
                Free(m_list);
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        DisposableList<T>& operator*() const { return *m_list; }
        DisposableList<T>* operator->() const { return m_list; }
        DisposableList<T>* Get() const { return m_list; }

      private:
        DisposableList<T>* m_list;
    };
};

template <class T> void DisposableList<T>::Dispose()
{
    PoolList<T>::Free(this);
}

// The pool's Free written as an operation of the list.
struct PoolListExtensions
{
    template <class T> static void ExFreeFromPool(std::vector<T>* _list) { PoolList<T>::Free(_list); }
};

} // namespace Brindell::Collections::Pooling
