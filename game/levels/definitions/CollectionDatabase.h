// The database "_collections".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/definitions/CollectionDefinition.h"

namespace Brindell::Zintar2::Definitions
{

// Gives the generic database of CollectionDefinition a type of its own to be requested by, adding
// no behaviour.
class CollectionDatabase : public Collections::Definitions::GenericDatabase<CollectionDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
