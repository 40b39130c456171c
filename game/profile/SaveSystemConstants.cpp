// The profile file's place.
#include "game/profile/SaveSystemConstants.h"

#include "engine/files/DataFolder.h"

namespace Brindell::Zintar2::SaveSystem
{

std::filesystem::path SaveSystemConstants::PlayerStateFilePath()
{
    return Engine::DataFolder::Path() / PLAYER_STATE_FILE_NAME;
}

// Uses the same folder as the profile file, so the backup stands beside it while the folder stays
// the same between the two calls.
std::filesystem::path SaveSystemConstants::PlayerStateBackupFilePath()
{
    return Engine::DataFolder::Path() / PLAYER_STATE_BACKUP_FILE_NAME;
}

} // namespace Brindell::Zintar2::SaveSystem
