// The player's settings switches. The stored preference behind each ("colorBlind" ...) joins when the
// preference store does; until then the switch lives for the run.
#pragma once

namespace Brindell::Zintar2::App
{

class SettingsManager
{
  public:
    SettingsManager() = delete;

    static constexpr const char* COLORBLIND_PREF = "colorBlind";

    static bool IsColorblindModeActivated() { return colorblindMode; }
    static void SetColorblindModeActivated(bool _value) { colorblindMode = _value; }

  private:
    static inline bool colorblindMode = false;
};

} // namespace Brindell::Zintar2::App
