// flock(2) on "zintar2.lock": locks belong to the open file, so they end with the process, killed or not.
#include "engine/files/InstanceLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace Engine
{

std::unique_ptr<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& _folder,
                                                       std::string& _holder)
{
    _holder.clear();
    std::error_code folderError;
    std::filesystem::create_directories(_folder, folderError);
    const std::filesystem::path file = _folder / LOCK_FILE_NAME;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
    {
        Log::Warning("could not make the lock file " + file.string() + ": " + std::strerror(errno) +
                     "; nothing stops a second copy of the game from using this folder");
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const int cause = errno;
        if (cause == EWOULDBLOCK)
        {
            char text[32] = {};
            const ssize_t length = ::pread(descriptor, text, sizeof text - 1, 0);
            std::string pid(text, length > 0 ? static_cast<std::size_t>(length) : 0);
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
                pid.pop_back();
            if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos)
                _holder = "process " + pid;
            ::close(descriptor);
            return nullptr;
        }
        ::close(descriptor);
        Log::Warning("could not lock " + file.string() + ": " + std::strerror(cause) +
                     "; nothing stops a second copy of the game from using this folder");
        return std::unique_ptr<InstanceLock>(new InstanceLock(-1));
    }
    // Who holds it, for the message of the next copy; the lock itself does not depend on it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) != 0 || ::pwrite(descriptor, pid.data(), pid.size(), 0) < 0)
        Log::Warning("could not write the process id into " + file.string());
    return std::unique_ptr<InstanceLock>(new InstanceLock(descriptor));
}

InstanceLock::~InstanceLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace Engine
