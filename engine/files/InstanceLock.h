// One running game per data folder: advisory locks on a file in the folder and on the folder itself,
// held for the whole run. The system drops them when the process ends in any way, so a game that was
// killed never blocks the next.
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
    // ("process 1234", empty when it wrote nothing). The lock file and the folder are both locked: where
    // the file cannot be made (a read-only folder, a folder in its place) the folder's own lock still
    // tells a second copy apart. Only where neither can be locked (no folder at all) does the run go on
    // unprotected: that is logged, and an empty lock is answered.
    static std::unique_ptr<InstanceLock> TryAcquire(const std::filesystem::path& _folder,
                                                    std::string& _holder);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False for the empty lock of a folder where none could be made.
    bool IsHeld() const { return m_file >= 0 || m_folder >= 0; }

  private:
    InstanceLock(int _file, int _folder) : m_file(_file), m_folder(_folder) {}
    int m_file = -1;
    int m_folder = -1;
};

} // namespace Engine
