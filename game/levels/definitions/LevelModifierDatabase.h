// The database "_level_modifiers".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"

namespace Brindell::Zintar2::Definitions
{

// Gives the generic database of modifier definitions a class of its own; all its behaviour comes
// from the base.
class LevelModifierDatabase
    : public Collections::Definitions::GenericDatabase<AbstractLevelModifierDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
