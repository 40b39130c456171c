// The two floors a frame of the game is set beside, measured in the same run as the game: the bare window
// that only clears and presents, and the one-fill floor, the same window covering the screen once a frame
// with one trilinear textured quad (what a frame of this game's full-screen picture cannot go below).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace BenchSupport
{

class FloorComparison
{
  public:
    // A run's frame times in milliseconds, and its processor time a frame on all its threads.
    struct Figures
    {
        double p50 = 0.0;
        double p99 = 0.0;
        double max = 0.0;
        double cpuPerFrame = 0.0;

        static Figures Of(const std::vector<float>& _frames, double _cpuPerFrame);
    };

    // Runs both floors for _frames frames each; the first _settling frames of each are not counted.
    // False when a floor could not run (no display).
    bool Measure(int _frames, std::size_t _settling);

    // Sets the benchmark's counters and prints the game's figures against both floors.
    void Report(benchmark::State& _state, const char* _what, const Figures& _game) const;

    Figures bare;
    Figures fill;
};

} // namespace BenchSupport
