// A lost attempt: how far it went and how fast the player reacted.
#pragma once

#include "game/profile/AbstractLevelResult.h"

namespace Brindell::Zintar2::SaveSystem
{

struct LevelDeathResult : AbstractLevelResult
{
};

} // namespace Brindell::Zintar2::SaveSystem
