// What Instantiate made of what: each original object and component of a copied hierarchy with its
// copy, so that cloned components can point their references at the copies.
#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

namespace Engine
{

class CloneMap
{
  public:
    void Add(const Object& _original, Object& _clone) { m_clones[&_original] = &_clone; }

    // The copy of _original when it was inside the copied hierarchy, otherwise _original itself, so that
    // references to outside objects stay as they were.
    template <class T> T* Resolve(T* _original) const
    {
        if (_original == nullptr)
            return nullptr;
        auto found = m_clones.find(static_cast<const Object*>(_original));
        return found == m_clones.end() ? _original : static_cast<T*>(found->second);
    }

  private:
    std::unordered_map<const Object*, Object*> m_clones;
};

} // namespace Engine
