// Launching and watching the processes that the frame benchmarks compare.
#include "LaunchedRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a program with posix_spawn, watches it until it ends and gathers its frame times, memory
// samples and processor time. Launch does this in order: it makes a temporary work folder, puts
// real paths in place of the placeholders, runs the optional preparation, spawns the measured
// process and polls it, then reads the frame file the process wrote. The other functions serve
// those steps or reduce the resulting frame list to figures.
extern char** environ;

namespace BenchSupport
{
namespace
{
namespace fs = std::filesystem;

// The floor window stamps its first frame from this same steady clock, so that stamp minus the
// launch time is its start-up time.
long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Reads the VmRSS line of the process's status file; strtol skips the blanks after the
// six-character label and stops at the unit. Gives 0 when the file or the line is absent, as for a
// process that has already ended.
long ResidentKilobytes(pid_t _pid)
{
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// The strings as the null-ended array that posix_spawn takes; they must outlive it.
std::vector<char*> NullEnded(std::vector<std::string>& _strings)
{
    // The pointers lead into the strings' own buffers, so the vector must not grow or change while
    // the array is in use.
    std::vector<char*> pointers;
    for (std::string& text : _strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs a command to its end, its output thrown away; true when it succeeded.
bool RunQuietly(std::vector<std::string> _arguments)
{
    std::vector<char*> argv = NullEnded(_arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be a usable path to the
    // program.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

fs::path LaunchedRun::BinaryFolder()
{
    // The link names the running executable itself, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

double LaunchedRun::CpuMillisecondsPerFrame() const
{
    // For example, 3 processor seconds over 300 frames give 10 ms a frame.
    return frames.empty() ? 0.0 : cpuSeconds * 1000.0 / static_cast<double>(frames.size());
}

LaunchedRun LaunchedRun::Launch(std::vector<std::string> _arguments, const std::string& _script,
                                Preparation _preparation)
{
    static int counter = 0;
    // The process id separates concurrent benchmark processes and the counter separates launches
    // within one. Removing the folder first clears leftovers from an earlier process with the same
    // id.
    const fs::path work = fs::temp_directory_path() /
                          ("zt-frames-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const std::string scriptFile = (work / "script.txt").string();
    // Only an argument that equals a placeholder exactly is replaced. Both lists get the same
    // paths, so the measured process finds the data its preparation left.
    for (std::vector<std::string>* list : {&_arguments, &_preparation.arguments})
        for (std::string& argument : *list)
        {
            if (argument == "@DATA")
                argument = (work / "data").string();
            else if (argument == "@SCRIPT")
                argument = scriptFile;
        }
    LaunchedRun run;
    if (!_preparation.arguments.empty())
    {
        std::ofstream(scriptFile, std::ios::trunc) << _preparation.script;
        if (!RunQuietly(_preparation.arguments))
        {
            std::cerr << "the preparation failed: " << _preparation.arguments[0] << "\n";
            return run;
        }
    }
    // Overwrites the preparation's script in the same file, which is possible because RunQuietly
    // has waited for that process to end.
    std::ofstream(scriptFile, std::ios::trunc) << _script;
    const std::string timesFile = (work / "frames.txt").string();
    std::vector<std::string> environment;
    // An inherited ZT_FRAME_TIMES is left out, since with two entries of one name the child might
    // read the old path.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string(*entry).rfind("ZT_FRAME_TIMES=", 0) != 0)
            environment.emplace_back(*entry);
    environment.push_back("ZT_FRAME_TIMES=" + timesFile);
    environment.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> argv = NullEnded(_arguments);
    std::vector<char*> envp = NullEnded(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Error output is kept in the work folder, for the message printed when a launch fails.
    posix_spawn_file_actions_addopen(&actions, 2, (work / "stderr.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    pid_t pid = 0;
    run.launchNanoseconds = SteadyNanoseconds();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    struct rusage usage = {};
    auto nextSample = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // With WNOHANG, wait4 returns 0 while the child runs; once it has ended, the call reaps it and
    // fills in its resource usage, which ends the loop.
    while (::wait4(pid, &status, WNOHANG, &usage) == 0)
    {
        if (std::chrono::steady_clock::now() >= nextSample)
        {
            run.residentKilobytes.push_back(ResidentKilobytes(pid));
            // Stepping from the planned time rather than from now keeps the 20 ms sleeps from
            // adding up to a drift. A run shorter than a second may leave no samples.
            nextSample += std::chrono::seconds(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    std::ifstream times(timesFile);
    std::string word;
    // Frame times are read only after a valid "first-frame" header; otherwise the list stays empty
    // and the run counts as failed.
    if (times >> word >> run.firstFrameNanoseconds && word == "first-frame")
    {
        float value = 0.0f;
        while (times >> value)
            run.frames.push_back(value);
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !run.frames.empty();
    // A failed run leaves its work folder on disk so that stderr.txt can be read.
    if (!run.ok)
        std::cerr << "launch failed: " << _arguments[0] << " (see " << (work / "stderr.txt") << ")\n";
    else
        fs::remove_all(work);
    return run;
}

double Percentile(std::vector<float> _values, double _fraction)
{
    if (_values.empty())
        return 0.0;
    std::sort(_values.begin(), _values.end());
    // Takes the value at fraction times count, rounded down: of 10 values, 0.5 picks index 5, the
    // sixth smallest, while 1.0 gives 10 and is held to index 9.
    const std::size_t index = std::min(
        _values.size() - 1, static_cast<std::size_t>(_fraction * static_cast<double>(_values.size())));
    return _values[index];
}

std::vector<float> After(const std::vector<float>& _frames, std::size_t _skipped)
{
    // Skipping as many frames as there are, or more, gives an empty list rather than an iterator
    // past the end.
    return _skipped < _frames.size()
               ? std::vector<float>(_frames.begin() + static_cast<long>(_skipped), _frames.end())
               : std::vector<float>{};
}

} // namespace BenchSupport
