/*
 * Keeps one process-wide list of font folders and turns a font file name into a full path. The
 * list is filled on first use, from the environment or the built-in folders, and stays until it is
 * set or reset. Folders are tried in order, so the same file in an earlier folder wins.
 */
#include "engine/text/FontSettings.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

namespace Engine
{
namespace
{
std::optional<std::vector<std::string>> g_folders;

std::vector<std::string> Defaults()
{
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("ZT_FONT_DIRS");
        fromEnvironment != nullptr && *fromEnvironment)
    {
        std::vector<std::string> folders;
        std::stringstream stream(fromEnvironment);
        for (std::string folder; std::getline(stream, folder, ':');)
            if (!folder.empty())
                folders.push_back(folder);
        return folders;
    }
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype",
            "/usr/share/fonts/opentype"};
}
} // namespace

const std::vector<std::string>& FontSettings::SearchFolders()
{
    if (!g_folders)
        g_folders = Defaults();
    return *g_folders;
}

void FontSettings::SetSearchFolders(std::vector<std::string> _folders)
{
    g_folders = std::move(_folders);
}

void FontSettings::ResetSearchFolders()
{
    g_folders.reset();
}

std::string FontSettings::Resolve(const std::string& _fileName)
{
    // With an error_code, a folder that cannot be read counts as a miss instead of throwing.
    std::error_code error;
    if (_fileName.find('/') != std::string::npos)
        return std::filesystem::is_regular_file(_fileName, error) ? _fileName : std::string();
    for (const std::string& folder : SearchFolders())
    {
        const std::filesystem::path candidate = std::filesystem::path(folder) / _fileName;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}

} // namespace Engine
