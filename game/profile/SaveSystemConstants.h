// Where the profile file lives.
#pragma once

#include <filesystem>
#include <string_view>

namespace Brindell::Zintar2::SaveSystem
{

class SaveSystemConstants
{
  public:
    SaveSystemConstants() = delete;

    static constexpr std::string_view PLAYER_STATE_FILE_NAME = "playerState.bin";
    // The last good profile file, kept by every save before it replaces the file.
    static constexpr std::string_view PLAYER_STATE_BACKUP_FILE_NAME = "playerState.bin.bak";

    // In the persistent data folder current at the call (so that --data-dir, set after start, holds).
    static std::filesystem::path PlayerStateFilePath();
    static std::filesystem::path PlayerStateBackupFilePath();
};

} // namespace Brindell::Zintar2::SaveSystem
