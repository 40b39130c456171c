// Where the game keeps what it writes: the configuration folder (preferences) and the data folder
// (the profile and other files), each under the XDG folders of the user unless --data-dir puts both in one
// place.
#pragma once

#include <filesystem>

namespace Engine
{

class UserFolders
{
  public:
    // $XDG_CONFIG_HOME/zintar2, else ~/.config/zintar2; the override when one is set.
    static std::filesystem::path ConfigDirectory();
    // $XDG_DATA_HOME/zintar2, else ~/.local/share/zintar2; the override when one is set.
    static std::filesystem::path DataDirectory();

    // Puts both folders in _directory (the game's --data-dir); an empty path goes back to the XDG folders.
    static void SetOverride(const std::filesystem::path& _directory);
};

} // namespace Engine
