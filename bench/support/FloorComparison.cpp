// Both floors measured and the game's frames set beside them.
#include "FloorComparison.h"

#include "LaunchedRun.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace BenchSupport
{
namespace
{
// Runs the bench_floor_window program twice, plain and with "fill", and sets a game's frame
// figures against the two results. Measure has to succeed before Report, since Report reads the
// bare and fill figures it stores; until then they are zero. Each ratio is the game's value over
// the floor's, so 1.2 means a fifth slower. A floor of zero gives 0 instead of a division by zero,
// so a 0 can mean a missing floor.
double Ratio(double _value, double _floor)
{
    return _floor > 0.0 ? _value / _floor : 0.0;
}
} // namespace

FloorComparison::Figures FloorComparison::Figures::Of(const std::vector<float>& _frames, double _cpuPerFrame)
{
    // Percentile clamps its index to the last sorted value, so the fraction 1.0 yields the
    // maximum. An empty list gives three zeros.
    return {Percentile(_frames, 0.5), Percentile(_frames, 0.99), Percentile(_frames, 1.0), _cpuPerFrame};
}

// The floors run one after the other, because Launch returns only once its process has ended. On
// failure the stored figures stay as they were.
bool FloorComparison::Measure(int _frames, std::size_t _settling)
{
    const std::string floorWindow = (LaunchedRun::BinaryFolder() / "bench_floor_window").string();
    const LaunchedRun bareRun = LaunchedRun::Launch({floorWindow, std::to_string(_frames)});
    const LaunchedRun fillRun = LaunchedRun::Launch({floorWindow, std::to_string(_frames), "fill"});
    if (!bareRun.ok || !fillRun.ok)
        return false;
    // Settling frames are dropped from the percentiles only; processor time is known just for the
    // whole run, so it is averaged over all its frames.
    bare = Figures::Of(After(bareRun.frames, _settling), bareRun.CpuMillisecondsPerFrame());
    fill = Figures::Of(After(fillRun.frames, _settling), fillRun.CpuMillisecondsPerFrame());
    return true;
}

void FloorComparison::Report(benchmark::State& _state, const char* _what, const Figures& _game) const
{
    _state.counters["p50_ms"] = _game.p50;
    _state.counters["p99_ms"] = _game.p99;
    _state.counters["max_ms"] = _game.max;
    // Processor time a frame, on every thread (the software rasteriser's too): it moves far less with
    // the machine's load than the frame times do.
    _state.counters["cpu_ms_per_frame"] = _game.cpuPerFrame;
    // The entries refer to the members without copying them, and their names become the counter
    // prefixes, as in "bare_p50_ms".
    const struct
    {
        const char* name;
        const Figures& floor;
    } floors[] = {{"bare", bare}, {"fill", fill}};
    for (const auto& [name, floor] : floors)
    {
        const std::string prefix = name;
        _state.counters[prefix + "_p50_ms"] = floor.p50;
        _state.counters[prefix + "_p99_ms"] = floor.p99;
        _state.counters[prefix + "_max_ms"] = floor.max;
        _state.counters[prefix + "_cpu_ms_per_frame"] = floor.cpuPerFrame;
        _state.counters[prefix + "_p50_ratio"] = Ratio(_game.p50, floor.p50);
        _state.counters[prefix + "_p99_ratio"] = Ratio(_game.p99, floor.p99);
    }
    // No frame after the loading may take more than twice what the fill's slow frames take.
    _state.counters["max_to_fill_p99"] = Ratio(_game.max, fill.p99);
    std::printf("%s: p50 %.2f ms, p99 %.2f ms, max %.2f ms, processor %.2f ms a frame\n", _what, _game.p50,
                _game.p99, _game.max, _game.cpuPerFrame);
    for (const auto& [name, floor] : floors)
        std::printf("  %s floor: p50 %.2f ms, p99 %.2f ms, max %.2f ms, processor %.2f ms a frame; the game "
                    "at %.2f, %.2f, %.2f and %.2f times it\n",
                    name, floor.p50, floor.p99, floor.max, floor.cpuPerFrame, Ratio(_game.p50, floor.p50),
                    Ratio(_game.p99, floor.p99), Ratio(_game.max, floor.max),
                    Ratio(_game.cpuPerFrame, floor.cpuPerFrame));
    std::printf("  goals: p50 and p99 within 1.2 times the fill floor's, no frame over 2 times its p99 "
                "(max at %.2f)\n",
                Ratio(_game.max, fill.p99));
}

} // namespace BenchSupport
