// The typed access to the global settings: the loaded configuration as GlobalSettings.
#pragma once

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "game/levels/settings/GlobalSettings.h"

namespace Brindell::Zintar2::Settings
{

class GlobalSettingsManager : public Collections::Definitions::GameConfigOf<GlobalSettings>
{
};

} // namespace Brindell::Zintar2::Settings
