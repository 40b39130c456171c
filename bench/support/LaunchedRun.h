// A process launched and watched to its end by the frame benchmarks: its frame times (as it wrote them to
// ZT_FRAME_TIMES), its resident memory each second and the processor time of all its threads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace BenchSupport
{

struct LaunchedRun
{
    // Arguments to run before the measured process, on the same data folder (to make a profile); its
    // "@SCRIPT" holds its own script.
    struct Preparation
    {
        std::vector<std::string> arguments;
        std::string script;
    };

    // Launches _arguments[0] with ZT_FRAME_TIMES set and reads what it wrote once it ended. "@DATA" in the
    // arguments names a fresh data folder, "@SCRIPT" a file holding _script.
    static LaunchedRun Launch(std::vector<std::string> _arguments, const std::string& _script = {},
                              Preparation _preparation = {});

    // Where the benchmark binaries are, and with them the game and the floor window.
    static std::filesystem::path BinaryFolder();

    long long launchNanoseconds = 0;
    long long firstFrameNanoseconds = 0;
    std::vector<float> frames;
    std::vector<long> residentKilobytes; // one sample a second, while it ran
    double cpuSeconds = 0.0;             // user and system time of all its threads
    bool ok = false;

    // The processor time of one frame on average, on every thread.
    double CpuMillisecondsPerFrame() const;
};

double Percentile(std::vector<float> _values, double _fraction);
// The frames after the first _skipped.
std::vector<float> After(const std::vector<float>& _frames, std::size_t _skipped);

} // namespace BenchSupport
