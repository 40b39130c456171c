// The game's frames beside the floor of this machine, measured in the same run: a bare SDL2 + OpenGL
// window that only clears and presents (bench_floor_window). Run it under a display at 1280 x 720, e.g.
//   xvfb-run -a -s '-screen 0 1280x720x24' build/bin/bench_GameFramesBench
// Each case launches the processes afresh and prints the game's figure, the floor's and their ratio:
// play and menu frames (p50, p99), the first frame from launch, resident memory over a long play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
namespace fs = std::filesystem;

struct Run
{
    long long launchNanoseconds = 0;
    long long firstFrameNanoseconds = 0;
    std::vector<float> frames;
    std::vector<long> residentKilobytes; // one sample a second, while it ran
    double cpuSeconds = 0.0;             // user and system time of all its threads
    bool ok = false;
};

fs::path BinaryFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long ResidentKilobytes(pid_t _pid)
{
    std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

struct Preparation
{
    std::vector<std::string> arguments;
    std::string script;
};

Run Launch(std::vector<std::string> _arguments, const std::string& _script = {},
           Preparation _preparation = {});

// The strings as the null-ended array that posix_spawn takes; they must outlive it.
std::vector<char*> NullEnded(std::vector<std::string>& _strings)
{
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
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Launches _arguments[0] with ZT_FRAME_TIMES set and reads what it wrote once it ended. "@DATA" in the
// arguments names a fresh data folder, "@SCRIPT" a file holding _script; _preparation, when given, runs
// first on the same folder (to make a profile), its "@SCRIPT" holding its own script.
Run Launch(std::vector<std::string> _arguments, const std::string& _script, Preparation _preparation)
{
    static int counter = 0;
    const fs::path work = fs::temp_directory_path() /
                          ("zt-frames-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    const std::string scriptFile = (work / "script.txt").string();
    for (std::vector<std::string>* list : {&_arguments, &_preparation.arguments})
        for (std::string& argument : *list)
        {
            if (argument == "@DATA")
                argument = (work / "data").string();
            else if (argument == "@SCRIPT")
                argument = scriptFile;
        }
    Run run;
    if (!_preparation.arguments.empty())
    {
        std::ofstream(scriptFile, std::ios::trunc) << _preparation.script;
        if (!RunQuietly(_preparation.arguments))
        {
            std::cerr << "the preparation failed: " << _preparation.arguments[0] << "\n";
            return run;
        }
    }
    std::ofstream(scriptFile, std::ios::trunc) << _script;
    const std::string timesFile = (work / "frames.txt").string();
    std::vector<std::string> environment;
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
    while (::wait4(pid, &status, WNOHANG, &usage) == 0)
    {
        if (std::chrono::steady_clock::now() >= nextSample)
        {
            run.residentKilobytes.push_back(ResidentKilobytes(pid));
            nextSample += std::chrono::seconds(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    std::ifstream times(timesFile);
    std::string word;
    if (times >> word >> run.firstFrameNanoseconds && word == "first-frame")
    {
        float value = 0.0f;
        while (times >> value)
            run.frames.push_back(value);
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !run.frames.empty();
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
    const std::size_t index = std::min(
        _values.size() - 1, static_cast<std::size_t>(_fraction * static_cast<double>(_values.size())));
    return _values[index];
}

std::vector<float> After(const std::vector<float>& _frames, std::size_t _skipped)
{
    return _skipped < _frames.size()
               ? std::vector<float>(_frames.begin() + static_cast<long>(_skipped), _frames.end())
               : std::vector<float>{};
}

std::string Game()
{
    return (BinaryFolder() / "zintar2").string();
}

std::string Floor()
{
    return (BinaryFolder() / "bench_floor_window").string();
}

// A profile that has seen the tutorial, so that a launch without a level opens on the menu.
constexpr int FRAMES = 900;          // 30 s at the game's 30 frames a second
constexpr std::size_t SETTLING = 90; // the first 3 s (loading, first compiles) are not counted

// Taps that close the explanations of a level's first room, so that the auto-player goes on.
std::string PlayScript()
{
    return "1.0 press 640 650\n1.1 release 640 650\n3.0 press 640 650\n3.1 release 640 650\n";
}

std::vector<std::string> PlayArguments(int _frames)
{
    return {Game(), "--data-dir", "@DATA",    "--level", "WorldTwists-8", "--seed",
            "7",    "--autoplay", "--script", "@SCRIPT", "--frames",      std::to_string(_frames)};
}

void CompareFrames(benchmark::State& _state, std::vector<std::string> _game, const std::string& _script,
                   Preparation _preparation, const char* _what)
{
    for (auto _ : _state)
    {
        const Run floor = Launch({Floor(), std::to_string(FRAMES)});
        const Run game = Launch(std::move(_game), _script, std::move(_preparation));
        if (!floor.ok || !game.ok)
        {
            _state.SkipWithError("a process could not run (is there a display?)");
            return;
        }
        const std::vector<float> floorFrames = After(floor.frames, SETTLING);
        const std::vector<float> gameFrames = After(game.frames, SETTLING);
        const double floorP99 = Percentile(floorFrames, 0.99);
        const double gameP99 = Percentile(gameFrames, 0.99);
        _state.counters["p50_ms"] = Percentile(gameFrames, 0.5);
        _state.counters["p99_ms"] = gameP99;
        _state.counters["max_ms"] = Percentile(gameFrames, 1.0);
        _state.counters["floor_p50_ms"] = Percentile(floorFrames, 0.5);
        _state.counters["floor_p99_ms"] = floorP99;
        _state.counters["p99_ratio_to_floor"] = floorP99 > 0.0 ? gameP99 / floorP99 : 0.0;
        // Processor time a frame, on every thread (the software rasteriser's too): it moves far less with
        // the machine's load than the frame times do.
        const double gameCpu = game.cpuSeconds * 1000.0 / static_cast<double>(game.frames.size());
        const double floorCpu = floor.cpuSeconds * 1000.0 / static_cast<double>(floor.frames.size());
        _state.counters["cpu_ms_per_frame"] = gameCpu;
        _state.counters["floor_cpu_ms_per_frame"] = floorCpu;
        std::printf(
            "%s: p99 %.2f ms, floor p99 %.2f ms, ratio %.2f (goal: under 8 ms and 1.5); processor %.2f ms "
            "a frame, floor %.2f\n",
            _what, gameP99, floorP99, floorP99 > 0.0 ? gameP99 / floorP99 : 0.0, gameCpu, floorCpu);
    }
}

void BM_PlayFrames(benchmark::State& _state)
{
    CompareFrames(_state, PlayArguments(FRAMES), PlayScript(), {}, "play");
}
BENCHMARK(BM_PlayFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MenuFrames(benchmark::State& _state)
{
    // A player past the tutorial: Play on the landing opens the level select, and the arrows walk along
    // the level cubes and back.
    std::string returns;
    for (int press = 0; press < 24; ++press)
        returns += std::to_string(0.5 + 2.0 * press) + " key return\n";
    std::string walk = "1.0 key return\n";
    for (int step = 0; step < 24; ++step)
        walk += std::to_string(3.0 + step) + (step % 8 < 4 ? " key right\n" : " key left\n");
    CompareFrames(_state,
                  {Game(), "--data-dir", "@DATA", "--script", "@SCRIPT", "--frames", std::to_string(FRAMES)},
                  walk,
                  {{Game(), "--headless", "--autoplay", "--frames", "1500", "--data-dir", "@DATA", "--script",
                    "@SCRIPT"},
                   returns},
                  "menu");
}
BENCHMARK(BM_MenuFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// From launch to the first frame on screen, the median of five launches of each.
void BM_FirstFrame(benchmark::State& _state)
{
    for (auto _ : _state)
    {
        std::vector<float> floorTimes;
        std::vector<float> gameTimes;
        for (int launch = 0; launch < 5; ++launch)
        {
            const Run floor = Launch({Floor(), "1"});
            const Run game = Launch({Game(), "--data-dir", "@DATA", "--frames", "1"});
            if (!floor.ok || !game.ok)
            {
                _state.SkipWithError("a process could not run (is there a display?)");
                return;
            }
            floorTimes.push_back(static_cast<float>(floor.firstFrameNanoseconds - floor.launchNanoseconds) /
                                 1e6f);
            gameTimes.push_back(static_cast<float>(game.firstFrameNanoseconds - game.launchNanoseconds) /
                                1e6f);
        }
        const double floorMedian = Percentile(floorTimes, 0.5);
        const double gameMedian = Percentile(gameTimes, 0.5);
        _state.counters["first_frame_ms"] = gameMedian;
        _state.counters["floor_first_frame_ms"] = floorMedian;
        _state.counters["ratio_to_floor"] = floorMedian > 0.0 ? gameMedian / floorMedian : 0.0;
        std::printf("first frame: %.1f ms, floor %.1f ms, ratio %.2f (goal: under 250 ms and 2)\n",
                    gameMedian, floorMedian, floorMedian > 0.0 ? gameMedian / floorMedian : 0.0);
    }
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory through 90 s of play (read up to 85 s): after the first minute it must stay where it is.
void BM_PlayMemory(benchmark::State& _state)
{
    constexpr int SECONDS = 90;
    // Read while both still run: a sample of the last seconds may find the process tearing down or gone.
    constexpr std::size_t END = SECONDS - 5;
    for (auto _ : _state)
    {
        const Run floor = Launch({Floor(), std::to_string(SECONDS * 30)});
        const Run game = Launch(PlayArguments(SECONDS * 30), PlayScript());
        if (!floor.ok || !game.ok || game.residentKilobytes.size() < END ||
            floor.residentKilobytes.size() < END)
        {
            _state.SkipWithError("a process could not run (is there a display?)");
            return;
        }
        const auto megabytes = [](long _kilobytes) { return static_cast<double>(_kilobytes) / 1024.0; };
        const double at60 = megabytes(game.residentKilobytes[59]);
        const double atEnd = megabytes(game.residentKilobytes[END - 1]);
        const double peakAfter60 = megabytes(
            *std::max_element(game.residentKilobytes.begin() + 59, game.residentKilobytes.begin() + END));
        const double floorEnd = megabytes(floor.residentKilobytes[END - 1]);
        _state.counters["rss_60s_MB"] = at60;
        _state.counters["rss_end_MB"] = atEnd;
        _state.counters["rss_growth_after_60s_MB"] = peakAfter60 - at60;
        _state.counters["floor_rss_MB"] = floorEnd;
        _state.counters["ratio_to_floor"] = floorEnd > 0.0 ? at60 / floorEnd : 0.0;
        std::printf(
            "memory: %.1f MB at 60 s, %.1f MB at %d s (peak %.1f after 60 s), floor %.1f MB, ratio %.2f "
            "(goal: under 150 MB and flat)\n",
            at60, atEnd, static_cast<int>(END), peakAfter60, floorEnd,
            floorEnd > 0.0 ? at60 / floorEnd : 0.0);
    }
}
BENCHMARK(BM_PlayMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
