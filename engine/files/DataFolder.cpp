// Name checks and the whole-file operations of the data folder.
#include "engine/files/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/UserFolders.h"

namespace Engine
{

std::filesystem::path DataFolder::Path()
{
    return UserFolders::DataDirectory();
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view _name)
{
    const auto refuse = [&](const char* _why) -> std::optional<std::filesystem::path>
    {
        Log::Error("data folder: refused the file name '" + std::string(_name) + "': " + _why);
        return std::nullopt;
    };
    if (_name.empty())
        return refuse("it is empty");
    // System calls end a path at the first NUL, so the file opened would differ from the name
    // checked here.
    if (_name.find('\0') != std::string_view::npos)
        return refuse("it holds a NUL character");
    const std::filesystem::path name(_name);
    // Must come before the join below: operator/ drops the left side when the right one is
    // absolute.
    if (name.is_absolute() || name.has_root_path())
        return refuse("names are relative to the data folder");
    // Compares whole parts, so "a..b" passes while "saves/../x" is refused, even though that one
    // would stay inside the folder.
    for (const std::filesystem::path& part : name)
        if (part == "..")
            return refuse("it leads out of the data folder");
    // "saves/" ends in an empty file name and "saves/." in a dot; both are refused.
    if (!name.has_filename() || name.filename() == ".")
        return refuse("it names a folder");
    return Path() / name;
}

std::optional<std::string> DataFolder::Read(std::string_view _name)
{
    const auto file = Resolve(_name);
    return file ? AtomicFile::Read(*file) : std::nullopt;
}

bool DataFolder::Write(std::string_view _name, std::string_view _bytes)
{
    const auto file = Resolve(_name);
    return file && AtomicFile::Write(*file, _bytes);
}

bool DataFolder::Exists(std::string_view _name)
{
    const auto file = Resolve(_name);
    std::error_code error;
    // The error_code overload does not throw on a file system error; such an error, like a folder
    // of that name, answers false.
    return file && std::filesystem::is_regular_file(*file, error);
}

bool DataFolder::Delete(std::string_view _name)
{
    const auto file = Resolve(_name);
    if (!file)
        return false;
    std::error_code error;
    // A missing file makes remove return false without setting error, so only a real failure
    // reaches the branch below.
    std::filesystem::remove(*file, error);
    if (error)
    {
        Log::Error("data folder: could not delete " + file->string() + ": " + error.message());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> DataFolder::MoveAside(std::string_view _name)
{
    const auto file = Resolve(_name);
    return file ? AtomicFile::MoveAside(*file, ".corrupt") : std::nullopt;
}

} // namespace Engine
