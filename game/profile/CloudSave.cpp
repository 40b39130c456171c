// The cloud switch and the copy that is never sent.
#include "game/profile/CloudSave.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/PlayerStateCodec.h"

#include <sstream>

namespace Brindell::Zintar2::SaveSystem
{

// Keeps the cloud switch as an integer preference, 1 or 0 with the default while unset, and lets
// SaveToCloud encode the profile in memory without asking that switch.
bool CloudSave::IsEnabled()
{
    return Engine::PlayerPrefs::GetInt(PREFNAME_CLOUD_SAVE_ENABLED, PREFDEFAULT_CLOUD_SAVE_ENABLED ? 1 : 0) !=
           0;
}

void CloudSave::SetEnabled(bool _enabled)
{
    Engine::PlayerPrefs::SetInt(PREFNAME_CLOUD_SAVE_ENABLED, _enabled ? 1 : 0);
}

bool CloudSave::SaveToCloud(const PlayerState& _state)
{
    std::ostringstream buffer;
    if (!FileTools<PlayerState>::TrySaveToStream(buffer, _state))
        return false;
    // Reached only once the profile is fully encoded; this call answers false too.
    return NativeSaveToCloud(buffer.str());
}

} // namespace Brindell::Zintar2::SaveSystem
