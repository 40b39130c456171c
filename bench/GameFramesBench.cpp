// The game's frames beside the floors of this machine, measured in the same run: a bare SDL2 + OpenGL
// window that only clears and presents, and the same window filling the screen once a frame with one
// trilinear textured quad (bench_floor_window). Run it under a display at 1280 x 720, e.g.
//   xvfb-run -a -s '-screen 0 1280x720x24' build/bin/bench_GameFramesBench
// Each case launches the processes afresh and prints the game's figures, the floors' and their ratios:
// play through a whole level, its continue offer and its end screens, and menu frames (p50, p99, max,
// processor time), the first frame from launch, resident memory over levels played one after another.
#include "FloorComparison.h"
#include "LaunchedRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using BenchSupport::After;
using BenchSupport::FloorComparison;
using BenchSupport::LaunchedRun;
using BenchSupport::Percentile;

std::string Game()
{
    return (LaunchedRun::BinaryFolder() / "zintar2").string();
}

std::string Floor()
{
    return (LaunchedRun::BinaryFolder() / "bench_floor_window").string();
}

constexpr int FRAMES = 900;          // 30 s at the game's 30 frames a second
constexpr std::size_t SETTLING = 90; // the first 3 s (the loading screen) are not counted
// The whole level: its rooms (about 28 s), the continue offer that its last room's death brings (which
// the auto-player declines), the level's end with its score, tapped on at 36 s, and the screen after it
// that offers the next level.
constexpr int LEVEL_FRAMES = 1500;

// Taps that close the explanations of a level's first room, so that the auto-player goes on.
std::string RoomScript()
{
    return "1.0 press 640 70\n1.1 release 640 70\n3.0 press 640 70\n3.1 release 640 70\n";
}

// The same, then, once the level is over, a tap on its score.
std::string PlayScript()
{
    return RoomScript() + "36.0 press 640 70\n36.1 release 640 70\n";
}

std::vector<std::string> PlayArguments(int _frames, const char* _level = "WorldTwists-8")
{
    return {Game(), "--data-dir", "@DATA",    "--level", _level,     "--seed",
            "7",    "--autoplay", "--script", "@SCRIPT", "--frames", std::to_string(_frames)};
}

void CompareFrames(benchmark::State& _state, int _frames, std::vector<std::string> _game,
                   const std::string& _script, LaunchedRun::Preparation _preparation, const char* _what)
{
    for (auto _ : _state)
    {
        FloorComparison floors;
        const bool floorsRan = floors.Measure(FRAMES, SETTLING);
        const LaunchedRun game = LaunchedRun::Launch(std::move(_game), _script, std::move(_preparation));
        if (!floorsRan || !game.ok)
        {
            _state.SkipWithError("a process could not run (is there a display?)");
            return;
        }
        if (game.frames.size() < static_cast<std::size_t>(_frames))
            std::printf("%s: only %zu frames of %d were drawn\n", _what, game.frames.size(), _frames);
        floors.Report(
            _state, _what,
            FloorComparison::Figures::Of(After(game.frames, SETTLING), game.CpuMillisecondsPerFrame()));
    }
}

void BM_PlayFrames(benchmark::State& _state)
{
    CompareFrames(_state, LEVEL_FRAMES, PlayArguments(LEVEL_FRAMES), PlayScript(), {}, "play");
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
    CompareFrames(_state, FRAMES,
                  {Game(), "--data-dir", "@DATA", "--script", "@SCRIPT", "--frames", std::to_string(FRAMES)},
                  walk,
                  {{Game(), "--headless", "--autoplay", "--frames", "1500", "--data-dir", "@DATA", "--script",
                    "@SCRIPT"},
                   returns},
                  "menu");
}
BENCHMARK(BM_MenuFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// From launch to the first frame on screen, the median of ten launches of each, one of the game after
// one of the bare window, so that the machine's load falls on both alike.
void BM_FirstFrame(benchmark::State& _state)
{
    constexpr int LAUNCHES = 10;
    for (auto _ : _state)
    {
        std::vector<float> floorTimes;
        std::vector<float> gameTimes;
        for (int launch = 0; launch < LAUNCHES; ++launch)
        {
            const LaunchedRun floor = LaunchedRun::Launch({Floor(), "1"});
            const LaunchedRun game = LaunchedRun::Launch({Game(), "--data-dir", "@DATA", "--frames", "1"});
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
        std::printf("first frame: %.1f ms, bare window %.1f ms, ratio %.2f (goal: under 1.5)\n", gameMedian,
                    floorMedian, floorMedian > 0.0 ? gameMedian / floorMedian : 0.0);
    }
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory through 120 s of levels played one after the other from a new profile: the tutorial,
// then the first classic levels (five of them), each with its continue offer, its end screens and the next
// level chosen in the levels menu (Return every two seconds from 30 s on, which passes the score, the
// diamonds and the menu's Play; a tap there would land on the menu's tabs). Printed every 10 s beside the
// bare window's; from 30 s to the end it must stay within 5 MB, and under twice the bare window.
void BM_ChainedLevelsMemory(benchmark::State& _state)
{
    constexpr int SECONDS = 125;
    constexpr std::size_t FROM = 30;
    constexpr std::size_t TO = 120;
    std::string script = RoomScript();
    for (int second = static_cast<int>(FROM); second < SECONDS; second += 2)
        script += std::to_string(second) + ".0 key return\n";
    for (auto _ : _state)
    {
        const LaunchedRun floor = LaunchedRun::Launch({Floor(), std::to_string(SECONDS * 30)});
        const LaunchedRun game = LaunchedRun::Launch(PlayArguments(SECONDS * 30, "WorldBasics-1"), script);
        // Read while both still run: a sample of the last seconds may find the process tearing down.
        if (!floor.ok || !game.ok || game.residentKilobytes.size() < TO ||
            floor.residentKilobytes.size() < TO)
        {
            _state.SkipWithError("a process could not run (is there a display?)");
            return;
        }
        const auto megabytes = [](long _kilobytes) { return static_cast<double>(_kilobytes) / 1024.0; };
        std::printf("resident MB, game (bare window):");
        for (std::size_t second = 10; second <= TO; second += 10)
            std::printf(" %zus %.0f (%.0f)", second, megabytes(game.residentKilobytes[second - 1]),
                        megabytes(floor.residentKilobytes[second - 1]));
        std::printf("\n");
        const auto first = game.residentKilobytes.begin() + (FROM - 1);
        const auto last = game.residentKilobytes.begin() + TO;
        const double lowest = megabytes(*std::min_element(first, last));
        const double highest = megabytes(*std::max_element(first, last));
        const double floorMegabytes = megabytes(floor.residentKilobytes[TO - 1]);
        _state.counters["rss_30s_MB"] = megabytes(*first);
        _state.counters["rss_120s_MB"] = megabytes(*(last - 1));
        _state.counters["rss_spread_30_120s_MB"] = highest - lowest;
        _state.counters["rss_peak_MB"] = highest;
        _state.counters["floor_rss_MB"] = floorMegabytes;
        _state.counters["peak_ratio_to_floor"] = floorMegabytes > 0.0 ? highest / floorMegabytes : 0.0;
        std::printf("memory from 30 s to 120 s: %.1f to %.1f MB (spread %.1f), bare window %.1f MB, peak "
                    "ratio %.2f (goal: spread within 5 MB, ratio under 2)\n",
                    lowest, highest, highest - lowest, floorMegabytes,
                    floorMegabytes > 0.0 ? highest / floorMegabytes : 0.0);
    }
}
BENCHMARK(BM_ChainedLevelsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
