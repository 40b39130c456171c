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
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{
namespace
{
// Read by writes on any thread.
std::atomic<AtomicFile::Step> g_failingStep = AtomicFile::Step::None;
// The errno value that reads report in place of a result, or 0 for none.
std::atomic<int> g_failingRead = 0;

constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::size_t TEMPORARY_SUFFIX_LENGTH = 6; // mkstemp's XXXXXX

// Reads errno, so it has to run before another call can overwrite the value.
std::string Cause()
{
    return std::strerror(errno);
}

// Sets errno as a failing disk would, so the caller's message has a cause to show. Callers ask
// this before the real call, which is then skipped.
bool Failing(AtomicFile::Step _step)
{
    if (g_failingStep != _step)
        return false;
    errno = EIO;
    return true;
}

// A single write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
// other 6. A call interrupted by a signal is repeated. On false, errno still holds the cause.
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
    // Syncing the folder is a best effort: by now the rename has happened, so a failure here never
    // changes the caller's result.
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
    // The kernel checks and renames in one step, leaving no gap in which another process could
    // create the target.
    if (::renameat2(AT_FDCWD, _from.c_str(), AT_FDCWD, _to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two mean that the flag is not supported. Any other errno, EEXIST above all, is left
    // for MoveAside to judge. In the fallback below the file briefly has both names, so a crash
    // between link and unlink leaves it under two names rather than none.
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
    std::optional<std::string> bytes = Read(_file, error);
    // A missing file leaves the error clear, so it is not logged.
    if (error)
        Log::Error("could not read " + _file.string() + ": " + error.message());
    return bytes;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& _file, std::error_code& _error)
{
    _error.clear();
    const auto failure = [&_error](int _cause)
    {
        _error = std::error_code(_cause, std::generic_category());
        return std::nullopt;
    };
    // Not blocking: a pipe in the file's place answers at once instead of waiting for a writer.
    const int descriptor = ::open(_file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // ENOENT is the one failure that is not reported as an error; it also covers a missing folder
    // on the way to the file.
    if (descriptor < 0)
        return errno == ENOENT ? std::nullopt : failure(errno);
    struct stat status = {};
    // Copied once, so that the test and the reported cause agree even if another thread changes
    // the setting in between.
    const int simulated = g_failingRead;
    if (simulated != 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        // A folder can be opened for reading, so it has to be recognised here. Pipes, devices and
        // the like give EINVAL, as does a failed fstat, because the zeroed status matches no file
        // type.
        const int cause = simulated != 0 ? simulated : S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(descriptor);
        return failure(cause);
    }
    std::string bytes;
    // The size is only a hint that saves reallocations; the loop reads until the end, even if the
    // file has grown since.
    bytes.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
    char buffer[1 << 16];
    while (true)
    {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            // Saved before close, which may change errno.
            const int cause = errno;
            ::close(descriptor);
            return failure(cause);
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return bytes;
}

bool AtomicFile::Write(const std::filesystem::path& _file, std::string_view _bytes)
{
    // A bare file name has no parent path, so the current folder is named explicitly.
    const std::filesystem::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError)
    {
        Log::Error("could not create the folder " + folder.string() + ": " + folderError.message());
        return false;
    }

    // The temporary file shares the folder because a rename cannot cross file systems. For
    // "save.dat" the pattern is ".save.dat.tmp-XXXXXX"; RemoveStaleTemporaries looks for exactly
    // this form, so the two must change together.
    std::string name = ".";
    name.append(_file.filename().string()).append(TEMPORARY_MARK).append("XXXXXX");
    std::string temporary = (folder / name).string();
    // mkstemp fills in the X's in place, so from here on the string holds the real name.
    const int descriptor = Failing(Step::CreateTemporary) ? -1 : ::mkstemp(temporary.data());
    if (descriptor < 0)
    {
        Log::Error("could not write " + _file.string() + ": no temporary file: " + Cause());
        return false;
    }
    const auto abandon = [&](const char* _what)
    {
        // The cause is taken first, since close and unlink may overwrite errno.
        const std::string cause = Cause();
        ::close(descriptor);
        ::unlink(temporary.c_str());
        Log::Error("could not write " + _file.string() + ": " + _what + ": " + cause +
                   "; the old file is kept");
        return false;
    };
    if (Failing(Step::Write) || !WriteAll(descriptor, _bytes))
        return abandon("write failed");
    // The bytes must reach the disk before the rename; otherwise a crash could leave the final
    // name on incomplete content.
    if (Failing(Step::Sync) || ::fsync(descriptor) != 0)
        return abandon("sync failed");
    // Until this succeeds the old file is untouched; the rename then swaps it for the new one in a
    // single step.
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
        // With the suffix ".bad", "save.dat" is tried as "save.dat.bad", then "save.dat-1.bad",
        // and so on up to "-999".
        if (attempt > 0)
            name.append("-").append(std::to_string(attempt));
        const std::filesystem::path target = name.append(_suffix);
        if (RenameWithoutReplacing(_file, target))
        {
            SyncFolder(_file.has_parent_path() ? _file.parent_path() : ".");
            return target;
        }
        // Only a taken name is worth another try; other failures would not be cured by a new
        // number.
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
    // The error-code forms do not throw: a folder that is missing or cannot be listed ends the
    // loop with the count so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        // The length must match exactly: for a file "a" the prefix ".a.tmp-" has 7 characters, so
        // only names of 13 qualify.
        if (name.size() != prefix.size() + TEMPORARY_SUFFIX_LENGTH || !name.starts_with(prefix))
            continue;
        std::error_code kind;
        // The ending must look like one made by mkstemp, so that similar names are spared. The
        // cast is needed because isalnum is undefined for negative char values.
        if (!it->is_regular_file(kind) ||
            !std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                         [](char _c) { return std::isalnum(static_cast<unsigned char>(_c)); }))
            continue;
        std::error_code removal;
        // False without an error means that the file was already gone, which is neither counted
        // nor warned about.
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

// Applies to both forms of Read. A missing file still reads as missing, because the value is
// looked at only after the file has been opened.
void AtomicFile::SimulateReadFailure(int _errno)
{
    g_failingRead = _errno;
}

} // namespace Engine
