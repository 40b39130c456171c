// The overridable properties whose value is an engine object. How the value holds its object depends
// on who owns it: a scene object or component by a weak handle, which reads null once the object is
// destroyed (a value resolved once must never dangle); a shared asset (material, texture, controller)
// by shared ownership; anything else owned by its element or component (a transform, an interface
// rectangle, a camera, a label) by a plain pointer that only observes it.
#pragma once

#include "brindell/Platforms/Runtime/OverridableProperty.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectRef.h"

#include <memory>
#include <type_traits>

namespace Brindell::Platforms
{

// Assets shared by whoever uses them; specialised next to each such asset's property.
template <class U> struct IsSharedEngineAsset : std::false_type
{
};

template <class U>
using EngineObjectReference = std::conditional_t<
    std::is_base_of_v<Engine::Object, U>, Engine::ObjectRef<U>,
    std::conditional_t<IsSharedEngineAsset<std::remove_const_t<U>>::value, std::shared_ptr<U>, U*>>;

template <class U>
class OverridableEngineObjectProperty : public OverridableProperty<EngineObjectReference<U>>
{
  public:
    using Reference = EngineObjectReference<U>;
    using OverridableProperty<Reference>::OverridableProperty;

    // The resolved object itself; null when none is set or a scene object was destroyed since.
    U* Object()
    {
        if constexpr (std::is_pointer_v<Reference>)
            return this->Value();
        else if constexpr (std::is_base_of_v<Engine::Object, U>)
            return this->Value().Get();
        else
            return this->Value().get();
    }
};

} // namespace Brindell::Platforms
