// The database "_themes".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/definitions/ThemeDefinition.h"

namespace Brindell::Zintar2::Definitions
{

// Adds no members of its own to the generic database; it only fixes the entry type to
// ThemeDefinition.
class ThemeDatabase : public Collections::Definitions::GenericDatabase<ThemeDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
