// Priority declarations: their checks, their registry and the lookup of the one that answers a capability.
#include "game/levels/modifiers/ModifierTypePriorityAttribute.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/modifiers/IModifierExtensions.h"

#include <typeinfo>
#include <unordered_map>

namespace Brindell::Zintar2::Levels::Modifiers
{
namespace
{
// Keeps the priorities that modifier classes declare, in a registry keyed by class. Static Declare
// objects fill it, and a lookup takes the modifier's run-time class, goes through its declarations
// and returns the priority of the one closest to the asked capability. The map is created on first
// use, so declarations can register from any source file during static initialisation.
std::unordered_map<std::type_index, std::vector<ModifierTypePriorityAttribute>>& Registry()
{
    static std::unordered_map<std::type_index, std::vector<ModifierTypePriorityAttribute>> registry;
    return registry;
}
} // namespace

ModifierTypePriorityAttribute::ModifierTypePriorityAttribute(const ModifierType& _type,
                                                             ModifierPriority _priority)
{
    using Brindell::DebugTools::Assert;
    // Either failed check returns before the fields are set, so modifierType stays null and the
    // lookup passes over this declaration.
    if (!Assert::IsTrue(_type.IsInterface(), "{0} is not an interface type", _type.FullName()))
        return;
    if (!Assert::IsTrue(_type.IsAssignableTo(IModifierType()), "{0} must inherit from {1}", _type.FullName(),
                        IModifierType().FullName()))
        return;
    modifierType = &_type;
    priority = _priority;
}

ModifierTypePriorityAttribute::Declare::Declare(std::type_index _modifierClass,
                                                std::vector<ModifierTypePriorityAttribute> _declarations)
{
    // A second registration for a class replaces the first instead of adding to it, so a class
    // must hand over its full list at once.
    Registry().insert_or_assign(_modifierClass, std::move(_declarations));
}

const std::vector<ModifierTypePriorityAttribute>&
ModifierTypePriorityAttribute::DeclarationsOf(const IModifier& _modifier)
{
    static const std::vector<ModifierTypePriorityAttribute> none;
    // typeid gives the object's actual class, not IModifier, and the match is exact: a subclass
    // without its own entry gets the empty list.
    const auto found = Registry().find(std::type_index(typeid(_modifier)));
    return found == Registry().end() ? none : found->second;
}

ModifierPriority ModifierTypePriorityAttribute::GetPriorityForModifierType(const IModifier& _modifier,
                                                                           const ModifierType& _explicitType,
                                                                           ModifierPriority _defaultPriority)
{
    const ModifierTypePriorityAttribute* kept = nullptr;
    int keptDistance = -1;
    for (const ModifierTypePriorityAttribute& declaration : DeclarationsOf(_modifier))
    {
        if (declaration.modifierType == nullptr)
            continue;
        const int distance = IModifierExtensions::ExDistanceTo(*declaration.modifierType, _explicitType);
        // A negative distance rules the declaration out. The smallest distance wins, and the
        // strict comparison keeps the earlier one on a tie: distances 1, 0, 0 keep the second
        // declaration.
        if (distance >= 0 && (kept == nullptr || distance < keptDistance))
        {
            kept = &declaration;
            keptDistance = distance;
        }
    }
    return kept != nullptr ? kept->priority : _defaultPriority;
}

} // namespace Brindell::Zintar2::Levels::Modifiers
