// Whole-file reads and crash-safe whole-file writes: a reader sees the old content or the new one,
// never a mix, even when the power goes during the write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine
{

class AtomicFile
{
  public:
    // The steps of a write, in order, for tests that make one of them fail.
    enum class Step
    {
        None,
        CreateTemporary,
        Write,
        Sync,
        Rename,
    };

    // The whole file, or nothing when it is missing or unreadable (only the latter is logged).
    static std::optional<std::string> Read(const std::filesystem::path& _file);
    // The whole file; nothing when it is missing (_error stays clear) or cannot be read (_error says why:
    // no permission, a folder in its place, a failing disk). Nothing is logged.
    static std::optional<std::string> Read(const std::filesystem::path& _file, std::error_code& _error);

    // Writes a temporary file in the same folder, flushes and syncs it, renames it over _file and
    // syncs the folder. Creates missing folders. On failure the old file is untouched, the temporary
    // file is removed, and the failure is logged.
    static bool Write(const std::filesystem::path& _file, std::string_view _bytes);

    // Renames _file to "<name><_suffix>", or "<name>-N<_suffix>" when that exists, never replacing
    // anything; the new path, or nothing (logged) when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& _file,
                                                          std::string_view _suffix);

    // Removes the temporary files that writes of _file left behind when the process died during them
    // (".<name>.tmp-XXXXXX" beside it); answers how many. Only safe while no other process writes _file.
    static int RemoveStaleTemporaries(const std::filesystem::path& _file);

    // Makes every later write fail at that step, as if the disk had (None: writes work again).
    static void SimulateFailureAt(Step _step);
    // Makes every later read of a file that is there fail with that errno value, as if the disk or the
    // permissions had refused it (0: reads work again).
    static void SimulateReadFailure(int _errno);
};

} // namespace Engine
