// The XDG base folders, read from the environment each time so that tests can point them elsewhere.
#include "engine/files/UserFolders.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace Engine
{
namespace
{
constexpr const char* GAME_FOLDER = "zintar2";

std::filesystem::path& Override()
{
    static std::filesystem::path directory;
    return directory;
}

std::filesystem::path HomeDirectory()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    Log::Warning("no home folder is known; the game keeps its files in the current folder");
    return std::filesystem::current_path();
}

// The XDG rules ignore a relative value of the variable.
std::filesystem::path XdgDirectory(const char* _variable, const char* _fallbackBelowHome)
{
    if (!Override().empty())
        return Override();
    const char* value = std::getenv(_variable);
    if (value != nullptr && value[0] == '/')
        return std::filesystem::path(value) / GAME_FOLDER;
    return HomeDirectory() / _fallbackBelowHome / GAME_FOLDER;
}
} // namespace

std::filesystem::path UserFolders::ConfigDirectory()
{
    return XdgDirectory("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path UserFolders::DataDirectory()
{
    return XdgDirectory("XDG_DATA_HOME", ".local/share");
}

void UserFolders::SetOverride(const std::filesystem::path& _directory)
{
    // Made absolute now, so that a later change of the working folder cannot move it.
    std::error_code error;
    const std::filesystem::path absolute =
        _directory.empty() ? _directory : std::filesystem::absolute(_directory, error);
    Override() = error ? _directory : absolute;
}

} // namespace Engine
