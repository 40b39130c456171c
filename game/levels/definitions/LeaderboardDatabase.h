// The database "_leaderboards".
#pragma once

#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "game/levels/definitions/LeaderboardDefinition.h"

namespace Brindell::Zintar2::Definitions
{

// Adds nothing to the library's GenericDatabase, which it uses directly where the level database
// builds on ZT2GenericDatabase.
class LeaderboardDatabase : public Collections::Definitions::GenericDatabase<LeaderboardDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
