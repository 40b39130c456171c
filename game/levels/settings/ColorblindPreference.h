// The player's colour-blind choice as it is stored: the settings screen writes it, the rooms read it to
// show their colour marks.
#pragma once

#include "brindell/Productivity/Runtime/Extensions/PlayerPrefsExtensions.h"

namespace Brindell::Zintar2::Settings
{

class ColorblindPreference
{
  public:
    ColorblindPreference() = delete;

    static constexpr const char* PREFNAME = "colorBlind";

    static bool IsActivated() { return Productivity::PlayerPrefsExtensions::GetBool(PREFNAME, false); }
};

} // namespace Brindell::Zintar2::Settings
