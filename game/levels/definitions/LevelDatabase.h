// The database "_levels".
#pragma once

#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ZT2GenericDatabase.h"

namespace Brindell::Zintar2::Definitions
{

// Gives ZT2GenericDatabase for levels a type name of its own, under which content registers it.
class LevelDatabase : public ZT2GenericDatabase<LevelDefinition>
{
};

} // namespace Brindell::Zintar2::Definitions
