// The type descriptions of IModifier and its capability interfaces, in one place so that their names
// stay in step with the classes.
#include "game/levels/modifiers/IContinueModifier.h"
#include "game/levels/modifiers/IControlRemappingModifier.h"
#include "game/levels/modifiers/ILevelRoomCountModifier.h"
#include "game/levels/modifiers/IMessageEmitterModifier.h"
#include "game/levels/modifiers/IPlayerAnimationModifier.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/IRemainingRoomCountModifier.h"
#include "game/levels/modifiers/IRoomDescriptionModifier.h"
#include "game/levels/modifiers/IRuleModifier.h"
#include "game/levels/modifiers/ISeedModifier.h"
#include "game/levels/modifiers/IStarThresholdsModifier.h"
#include "game/levels/modifiers/IThemeProviderModifier.h"
#include "game/levels/modifiers/ITimeModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"

namespace Brindell::Zintar2::Levels::Modifiers
{

// Defines the static Type() of the modifier interfaces, each returning a single ModifierType
// object. IModifier is the root with no base, and every capability points to it, so walking the
// base pointers from any capability ends at IModifier. Types are compared by address, which is why
// each interface must have exactly one such object.
const ModifierType& IModifier::Type()
{
    // Built on first use, so static priority declarations in other source files can ask for it
    // during start-up, whatever the order of initialisation.
    static const ModifierType type{"Brindell.Zintar2.Levels.Modifiers.IModifier", true, nullptr};
    return type;
}

// Defines Type() for one capability. The name is made from the class identifier, so ISeedModifier
// yields "Brindell.Zintar2.Levels.Modifiers.ISeedModifier", and renaming a class changes its
// reported name too. Calling IModifier::Type() here makes sure the root exists first.
#define ZT_CAPABILITY_TYPE(Name)                                                                             \
    const ModifierType& Name::Type()                                                                         \
    {                                                                                                        \
        static const ModifierType type{"Brindell.Zintar2.Levels.Modifiers." #Name, true,                     \
                                       &IModifier::Type()};                                                  \
        return type;                                                                                         \
    }

// A new capability that declares Type() needs a line here and its header included above; otherwise
// its Type() has no definition to link to.
ZT_CAPABILITY_TYPE(IContinueModifier)
ZT_CAPABILITY_TYPE(IControlRemappingModifier)
ZT_CAPABILITY_TYPE(ILevelRoomCountModifier)
ZT_CAPABILITY_TYPE(IMessageEmitterModifier)
ZT_CAPABILITY_TYPE(IPlayerAnimationModifier)
ZT_CAPABILITY_TYPE(IPortalModifier)
ZT_CAPABILITY_TYPE(IRemainingRoomCountModifier)
ZT_CAPABILITY_TYPE(IRoomDescriptionModifier)
ZT_CAPABILITY_TYPE(IRuleModifier)
ZT_CAPABILITY_TYPE(ISeedModifier)
ZT_CAPABILITY_TYPE(IStarThresholdsModifier)
ZT_CAPABILITY_TYPE(IThemeProviderModifier)
ZT_CAPABILITY_TYPE(ITimeModifier)
ZT_CAPABILITY_TYPE(ITokenColorModifier)

#undef ZT_CAPABILITY_TYPE

} // namespace Brindell::Zintar2::Levels::Modifiers
