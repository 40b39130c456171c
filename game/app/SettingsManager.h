// The player's settings switches, kept in the stored preferences.
#pragma once

#include "engine/prefs/PlayerPrefs.h"

namespace Brindell::Zintar2::App
{

class SettingsManager
{
  public:
    SettingsManager() = delete;

    static constexpr const char* COLORBLIND_PREF = "colorBlind";
    static constexpr const char* DOUBLE_TAP_PREF = "doubleTap";

    // The stored preference "colorBlind" (a bool kept as an integer), off by default.
    static bool IsColorblindModeActivated() { return Engine::PlayerPrefs::GetInt(COLORBLIND_PREF, 0) != 0; }
    static void SetColorblindModeActivated(bool _value)
    {
        Engine::PlayerPrefs::SetInt(COLORBLIND_PREF, _value ? 1 : 0);
    }
    // The stored preference "doubleTap": whether a double tap skips the rest of a wait; on by default.
    static bool IsDoubleTapEnabled() { return Engine::PlayerPrefs::GetInt(DOUBLE_TAP_PREF, 1) != 0; }
    static void SetDoubleTapEnabled(bool _value)
    {
        Engine::PlayerPrefs::SetInt(DOUBLE_TAP_PREF, _value ? 1 : 0);
    }
};

} // namespace Brindell::Zintar2::App
