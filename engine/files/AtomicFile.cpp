// POSIX file writes with fsync of the file and of its folder; renames that never replace.
#include "engine/files/AtomicFile.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{
namespace
{
// Read by writes on any thread.
std::atomic<AtomicFile::Step> g_failingStep = AtomicFile::Step::None;

constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::size_t TEMPORARY_SUFFIX_LENGTH = 6; // mkstemp's XXXXXX

std::string Cause()
{
    return std::strerror(errno);
}

bool Failing(AtomicFile::Step _step)
{
    if (g_failingStep != _step)
        return false;
    errno = EIO;
    return true;
}

bool WriteAll(int _descriptor, std::string_view _bytes)
{
    while (!_bytes.empty())
    {
        const ssize_t written = ::write(_descriptor, _bytes.data(), _bytes.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        _bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& _folder)
{
    const int descriptor = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // Without it the rename may not survive a crash; the data itself is already safe.
    if (::fsync(descriptor) != 0)
        Log::Warning("could not sync the folder " + _folder.string() + ": " + Cause());
    ::close(descriptor);
}

// A rename that fails instead of replacing an existing file.
bool RenameWithoutReplacing(const std::filesystem::path& _from, const std::filesystem::path& _to)
{
    if (::renameat2(AT_FDCWD, _from.c_str(), AT_FDCWD, _to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without the flag: a hard link also refuses to replace.
    if (::link(_from.c_str(), _to.c_str()) != 0)
        return false;
    ::unlink(_from.c_str());
    return true;
}
} // namespace

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& _file)
{
    std::error_code error;
    if (!std::filesystem::exists(_file, error))
        return std::nullopt;
    if (!std::filesystem::is_regular_file(_file, error))
    {
        Log::Error("could not read " + _file.string() + ": not a file");
        return std::nullopt;
    }
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad())
    {
        Log::Error("could not read " + _file.string());
        return std::nullopt;
    }
    return bytes.str();
}

bool AtomicFile::Write(const std::filesystem::path& _file, std::string_view _bytes)
{
    const std::filesystem::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError)
    {
        Log::Error("could not create the folder " + folder.string() + ": " + folderError.message());
        return false;
    }

    std::string name = ".";
    name.append(_file.filename().string()).append(TEMPORARY_MARK).append("XXXXXX");
    std::string temporary = (folder / name).string();
    const int descriptor = Failing(Step::CreateTemporary) ? -1 : ::mkstemp(temporary.data());
    if (descriptor < 0)
    {
        Log::Error("could not write " + _file.string() + ": no temporary file: " + Cause());
        return false;
    }
    const auto abandon = [&](const char* _what)
    {
        const std::string cause = Cause();
        ::close(descriptor);
        ::unlink(temporary.c_str());
        Log::Error("could not write " + _file.string() + ": " + _what + ": " + cause +
                   "; the old file is kept");
        return false;
    };
    if (Failing(Step::Write) || !WriteAll(descriptor, _bytes))
        return abandon("write failed");
    if (Failing(Step::Sync) || ::fsync(descriptor) != 0)
        return abandon("sync failed");
    if (Failing(Step::Rename) || ::rename(temporary.c_str(), _file.c_str()) != 0)
        return abandon("rename failed");
    ::close(descriptor);
    SyncFolder(folder);
    return true;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& _file,
                                                           std::string_view _suffix)
{
    const std::string base = _file.string();
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        std::string name = base;
        if (attempt > 0)
            name.append("-").append(std::to_string(attempt));
        const std::filesystem::path target = name.append(_suffix);
        if (RenameWithoutReplacing(_file, target))
        {
            SyncFolder(_file.has_parent_path() ? _file.parent_path() : ".");
            return target;
        }
        if (errno != EEXIST)
            break;
    }
    Log::Error("could not move " + base + " aside: " + Cause());
    return std::nullopt;
}

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& _file)
{
    const std::filesystem::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
    const std::string prefix = std::string(".").append(_file.filename().string()).append(TEMPORARY_MARK);
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + TEMPORARY_SUFFIX_LENGTH || !name.starts_with(prefix))
            continue;
        std::error_code kind;
        if (!it->is_regular_file(kind) ||
            !std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                         [](char _c) { return std::isalnum(static_cast<unsigned char>(_c)); }))
            continue;
        std::error_code removal;
        if (std::filesystem::remove(it->path(), removal))
            ++removed;
        else if (removal)
            Log::Warning("could not remove the stale temporary file " + it->path().string() + ": " +
                         removal.message());
    }
    return removed;
}

void AtomicFile::SimulateFailureAt(Step _step)
{
    g_failingStep = _step;
}

} // namespace Engine
