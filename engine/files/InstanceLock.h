// One running game per data folder: an advisory lock on a file in the folder, held for the whole run.
// The system drops it when the process ends in any way, so a game that was killed never blocks the next.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

class InstanceLock
{
  public:
    static constexpr std::string_view LOCK_FILE_NAME = "zintar2.lock";

    // The folder's lock, or null when another running process holds it; _holder then says which one
    // ("process 1234", empty when it wrote nothing). When the lock file cannot be made at all (a
    // read-only folder), the run goes on unprotected: that is logged, and an empty lock is answered.
    static std::unique_ptr<InstanceLock> TryAcquire(const std::filesystem::path& _folder,
                                                    std::string& _holder);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False for the empty lock of a folder where none could be made.
    bool IsHeld() const { return m_descriptor >= 0; }

  private:
    explicit InstanceLock(int _descriptor) : m_descriptor(_descriptor) {}
    int m_descriptor = -1;
};

} // namespace Engine
