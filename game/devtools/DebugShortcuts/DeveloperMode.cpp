/*
 * Keeps developer mode as a stored preference: switching it on writes 1, and switching it off
 * deletes the key, which then reads as 0.
 */
#include "game/devtools/DebugShortcuts/DeveloperMode.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Brindell::DebugTools
{

bool DeveloperMode::IsOn()
{
    return Engine::PlayerPrefs::GetInt(DEVELOPER_MODE_PREFNAME, 0) == 1;
}

void DeveloperMode::SetOn(bool _on)
{
    if (_on)
        Engine::PlayerPrefs::SetInt(DEVELOPER_MODE_PREFNAME, 1);
    else
        Engine::PlayerPrefs::DeleteKey(DEVELOPER_MODE_PREFNAME);
}

} // namespace Brindell::DebugTools
