// The player's low-power setting, stored as its integer under "lowPowerMode".
#pragma once

#include "brindell/Productivity/Runtime/Extensions/EnumNameTable.h"

#include <string>

namespace Brindell::Platforms
{

enum class LowPowerModeSetting
{
    Auto = 0,
    Never = 1,
    Always = 2,
};

class LowPowerModeSettingExtensions
{
  public:
    // The settings screen's label of the option: "settings.item.lowPowerMode.never.option".
    static std::string ExGetI18nKey(LowPowerModeSetting _setting);
    static const char* ExGetName(LowPowerModeSetting _setting);
};

} // namespace Brindell::Platforms

ZT_ENUM_NAMES(Brindell::Platforms::LowPowerModeSetting,
              {Brindell::Platforms::LowPowerModeSetting::Auto, "Auto"},
              {Brindell::Platforms::LowPowerModeSetting::Never, "Never"},
              {Brindell::Platforms::LowPowerModeSetting::Always, "Always"});
