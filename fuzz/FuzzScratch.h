// Where a fuzz target keeps the files it feeds to a loader: one folder per target under the temporary
// folder. The name holds nothing that changes between runs (no process id), so that a run from a fixed
// seed follows the same paths every time; scripts/fuzz and the replay tests give each target a
// temporary folder of its own (TMPDIR), so two runs never share one.
#pragma once

#include <filesystem>
#include <string_view>

inline std::filesystem::path FuzzScratchFolder(std::string_view _target)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zt-fuzz-" + std::string(_target));
    std::filesystem::create_directories(folder);
    return folder;
}
