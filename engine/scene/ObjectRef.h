// A weak handle on a scene object or component: it reads null once the object is destroyed, which is
// how game code asks "is this object still alive" without holding a dangling pointer.
#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace Engine
{

template <class T> class ObjectRef
{
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* _object)
    {
        if (_object != nullptr)
        {
            m_object = _object;
            m_life = static_cast<const Object*>(_object)->LifeToken();
        }
    }
    template <class U> ObjectRef(const ObjectRef<U>& _other) : ObjectRef(static_cast<T*>(_other.Get())) {}

    T* Get() const { return m_life && *m_life ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when the handle named an object that no longer exists (an empty handle is not destroyed).
    bool IsDestroyed() const { return m_life && !*m_life; }
    bool IsEmpty() const { return !m_life; }
    void Reset()
    {
        m_object = nullptr;
        m_life.reset();
    }

    // Identity, not liveness: a destroyed object's handle still equals the handles copied from it.
    bool operator==(const ObjectRef& _other) const { return m_object == _other.m_object; }
    bool operator==(const T* _other) const { return Get() == _other; }

  private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_life;
};

// Whether a handle's object was destroyed; reads naturally at call sites.
template <class T> bool IsDestroyed(const ObjectRef<T>& _ref)
{
    return _ref.IsDestroyed();
}

} // namespace Engine
