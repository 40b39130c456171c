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

    // In the persistent data folder current at the call (so that --data-dir, set after start, holds).
    static std::filesystem::path PlayerStateFilePath();
};

} // namespace Brindell::Zintar2::SaveSystem
