// The database "_sequences".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/definitions/SequenceDefinition.h"

namespace Brindell::Zintar2::Definitions
{

// Adds no members of its own to the generic database; it only fixes the entry type to
// SequenceDefinition.
class SequenceDatabase : public Collections::Definitions::GenericDatabase<SequenceDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
