// flock(2) on "zintar2.lock" and on the folder: locks belong to the open file, so they end with the
// process, killed or not. Earlier versions of the game lock the file alone, and still meet this one there.
#include "engine/files/InstanceLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine
{
namespace
{
enum class Locking
{
    Locked,
    Held,
    Failed,
};

// An exclusive lock on the open descriptor, without waiting.
Locking Lock(int _descriptor, std::string& _cause)
{
    if (_descriptor < 0)
        return Locking::Failed;
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return Locking::Locked;
    if (errno == EWOULDBLOCK)
        return Locking::Held;
    _cause = std::strerror(errno);
    return Locking::Failed;
}

// The process id the holder wrote into the lock file, as "process 1234"; empty when there is none.
std::string Holder(int _descriptor)
{
    struct stat status = {};
    if (_descriptor < 0 || ::fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    char text[32] = {};
    const ssize_t length = ::pread(_descriptor, text, sizeof text - 1, 0);
    std::string pid(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
        return {};
    return "process " + pid;
}

void Close(int& _descriptor)
{
    if (_descriptor >= 0)
        ::close(_descriptor);
    _descriptor = -1;
}
} // namespace

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& _folder,
                                                       std::string& _holder)
{
    _holder.clear();
    std::error_code folderError;
    std::filesystem::create_directories(_folder, folderError);
    const std::filesystem::path file = _folder / LOCK_FILE_NAME;
    int fileDescriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    const bool fileWritable = fileDescriptor >= 0;
    std::string fileCause = fileWritable ? std::string() : std::strerror(errno);
    // One that is there but cannot be written (a read-only folder, a folder in its place) still locks.
    if (!fileWritable)
        fileDescriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int folderDescriptor = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string folderCause = folderDescriptor >= 0 ? std::string() : std::strerror(errno);

    const Locking fileLock = Lock(fileDescriptor, fileCause);
    const Locking folderLock =
        fileLock == Locking::Held ? Locking::Failed : Lock(folderDescriptor, folderCause);
    if (fileLock == Locking::Held || folderLock == Locking::Held)
    {
        _holder = Holder(fileDescriptor);
        Close(fileDescriptor);
        Close(folderDescriptor);
        return nullptr;
    }
    if (fileLock != Locking::Locked)
        Close(fileDescriptor);
    if (folderLock != Locking::Locked)
        Close(folderDescriptor);
    if (fileDescriptor < 0 && folderDescriptor < 0)
    {
        Log::Warning("could not lock " + file.string() + " (" + fileCause + ") nor its folder (" +
                     folderCause + "); nothing stops a second copy of the game from using this folder");
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1, -1));
    }
    if (fileDescriptor < 0)
        Log::Info("could not lock " + file.string() + " (" + fileCause + "); the folder itself is locked");
    // Who holds it, for the message of the next copy; the lock itself does not depend on it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (fileWritable && fileDescriptor >= 0 &&
        (::ftruncate(fileDescriptor, 0) != 0 || ::pwrite(fileDescriptor, pid.data(), pid.size(), 0) < 0))
        Log::Warning("could not write the process id into " + file.string());
    return std::unique_ptr<InstanceLock>(new InstanceLock(fileDescriptor, folderDescriptor));
}

InstanceLock::~InstanceLock()
{
    Close(m_file);
    Close(m_folder);
}

} // namespace Engine
