// The persistent data folder (UserFolders::DataDirectory): whole files by name, written atomically.
// A name is a relative path inside the folder ("playerState.bin", "saves/slot1.bin"); absolute paths
// and ".." parts are refused (logged, false or nothing), so no name reaches outside the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class DataFolder
{
  public:
    static std::filesystem::path Path();
    // The full path of a name, or nothing (logged) for a refused name.
    static std::optional<std::filesystem::path> Resolve(std::string_view _name);

    // The whole file; nothing when it is missing, unreadable or the name is refused.
    static std::optional<std::string> Read(std::string_view _name);
    // Replaces the whole file atomically (AtomicFile::Write); false when refused or failed.
    static bool Write(std::string_view _name, std::string_view _bytes);
    static bool Exists(std::string_view _name);
    // True also when there was nothing to delete; false when refused or failed.
    static bool Delete(std::string_view _name);
    // Renames an unreadable file to "<name>.corrupt" (or a unique variant) so it is kept, not overwritten.
    static std::optional<std::filesystem::path> MoveAside(std::string_view _name);
};

} // namespace Engine
