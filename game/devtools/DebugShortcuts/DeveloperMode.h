// Developer mode: the stored preference that lets the hidden developer menus be authorised at all. It is
// off unless a developer launch turned it on, so no gesture a player may stumble on reaches them.
#pragma once

namespace Brindell::DebugTools
{

class DeveloperMode
{
  public:
    DeveloperMode() = delete;

    static constexpr const char* DEVELOPER_MODE_PREFNAME = "developerMode";

    // The stored int "developerMode" equals 1; off by default.
    static bool IsOn();
    // Stores the choice (a launch with --developer turns it on, --no-developer off).
    static void SetOn(bool _on);
};

} // namespace Brindell::DebugTools
