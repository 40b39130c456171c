// A component whose copy constructor is its clone: derive from ClonableComponent<MyComponent> and
// Instantiate copies it with the object.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine
{

// Implements Clone through the copy constructor of the derived component.
template <class Derived> class ClonableComponent : public Component
{
  public:
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Engine
