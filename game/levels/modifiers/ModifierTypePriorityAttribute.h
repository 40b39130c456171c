// The priority a modifier class declares for one capability. Declarations belong to exactly one class
// (a subclass does not inherit them) and are registered once, by the class's own source file.
#pragma once

#include "game/levels/modifiers/IModifier.h"
#include "game/levels/modifiers/ModifierPriority.h"

#include <typeindex>
#include <vector>

namespace Brindell::Zintar2::Levels::Modifiers
{

class ModifierTypePriorityAttribute
{
  public:
    static const ModifierType& IModifierType() { return IModifier::Type(); }

    // A type that is not an interface, or not derived from IModifier, is logged and leaves the declaration
    // without type or priority: it then answers no capability.
    ModifierTypePriorityAttribute(const ModifierType& _type, ModifierPriority _priority);

    const ModifierType* modifierType = nullptr;
    ModifierPriority priority = ModifierPriority::normal;

    // The declarations of the modifier's own class, in declaration order.
    static const std::vector<ModifierTypePriorityAttribute>& DeclarationsOf(const IModifier& _modifier);
    static ModifierPriority GetPriorityForModifierType(const IModifier& _modifier,
                                                       const ModifierType& _explicitType,
                                                       ModifierPriority _defaultPriority);
    template <class T>
    static ModifierPriority GetPriorityForModifierType(const IModifier& _modifier,
                                                       ModifierPriority _defaultPriority)
    {
        return GetPriorityForModifierType(_modifier, T::Type(), _defaultPriority);
    }

    // Registers the declarations of one class; a static object in the class's source file does it.
    struct Declare
    {
        Declare(std::type_index _modifierClass, std::vector<ModifierTypePriorityAttribute> _declarations);
    };
};

} // namespace Brindell::Zintar2::Levels::Modifiers
