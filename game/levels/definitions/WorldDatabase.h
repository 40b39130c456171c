// The database "_worlds".
#pragma once

#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/definitions/ZT2GenericDatabase.h"

namespace Brindell::Zintar2::Definitions
{

// Binds the generic database to WorldDefinition records; the lookup by game id and variant comes
// from the base.
class WorldDatabase : public ZT2GenericDatabase<WorldDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
