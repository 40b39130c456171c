// How far a modifier type stands from another, which decides the declaration that answers a capability.
#pragma once

#include "game/levels/modifiers/ModifierType.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

class IModifierExtensions
{
  public:
    IModifierExtensions() = delete;

    // -1 when _type cannot be used as _otherType; otherwise the steps from _type up to _otherType, 0 for
    // the same type (a capability stands one step below IModifier).
    static int ExDistanceTo(const ModifierType& _type, const ModifierType& _otherType)
    {
        int distance = 0;
        for (const ModifierType* type = &_type; type != nullptr; type = type->BaseInterface(), ++distance)
            if (type == &_otherType)
                return distance;
        return -1;
    }
    template <class T> static int ExDistanceTo(const ModifierType& _type)
    {
        return ExDistanceTo(_type, T::Type());
    }
};

} // namespace Brindell::Zintar2::Levels::Modifiers
