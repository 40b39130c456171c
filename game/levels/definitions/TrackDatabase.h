// The database "_tracks".
#pragma once

#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/ZT2GenericDatabase.h"

namespace Brindell::Zintar2::Definitions
{

// Binds the generic database to TrackDefinition records; the lookup by game id and variant comes
// from the base.
class TrackDatabase : public ZT2GenericDatabase<TrackDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
