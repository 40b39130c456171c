// What a shipped room costs beside the raw draws it is made of: every level of the shipped content is
// generated whole in rounds of seeds, and the time per room is divided by the time its raw samples alone
// take (the same number of draws from one generator, timed right after each round). The figure to keep
// is the ratio: at most 45.
#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Maths/Runtime/Random/RawDrawCounter.h"
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/play/GameManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace
{
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::LevelDefinition;

// The shipped content is read once per run.
const std::vector<const LevelDefinition*>& ShippedLevels()
{
    static const std::vector<const LevelDefinition*> shipped = []
    {
        Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
        Engine::Resources::SetContentDirectory(std::filesystem::path(ZT_DEFAULT_CONTENT_DIR));
        GameConfig::Reset();
        Brindell::Collections::Pooling::PoolList<LevelDefinition*>::Lease levels;
        GameConfig::FillWithDefinitionsFromFilter<LevelDefinition>(
            Brindell::Zintar2::Definitions::DatabaseIds::LEVELS, *levels, std::string_view("world"));
        return std::vector<const LevelDefinition*>(levels->begin(), levels->end());
    }();
    return shipped;
}

// Seconds for one raw sample, drawn back to back from one generator.
double SecondsPerRawDraw(Brindell::Maths::Randomization::SeededRandomizer& _randomizer)
{
    constexpr int DRAWS = 1'000'000;
    std::int64_t sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < DRAWS; ++i)
        sum += _randomizer.IntValue();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sum);
    return seconds / DRAWS;
}

// Every shipped level generated whole once, from the seeds after _seed.
struct ShippedRun
{
    double seconds = 0.0;
    long long rooms = 0;
    std::uint64_t draws = 0;

    double SecondsPerRoom() const { return seconds / static_cast<double>(std::max(1LL, rooms)); }
    double DrawsPerRoom() const
    {
        return static_cast<double>(draws) / static_cast<double>(std::max(1LL, rooms));
    }
};

ShippedRun GenerateShippedLevels(const std::vector<const LevelDefinition*>& _levels, int& _seed)
{
    ShippedRun run;
    for (const LevelDefinition* level : _levels)
    {
        Brindell::Zintar2::Game::GameManager manager;
        manager.overridingSeed = ++_seed;
        const std::uint64_t drawsBefore = Brindell::Maths::Randomization::RawDrawsOnThisThread();
        const auto start = std::chrono::steady_clock::now();
        manager.UpdateLevelDefinition(*level);
        // Endless levels are cut at 200 rooms.
        for (int room = 0; room < 200 && manager.TryGenerateRoom(); ++room)
            ++run.rooms;
        run.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.draws += Brindell::Maths::Randomization::RawDrawsOnThisThread() - drawsBefore;
        benchmark::DoNotOptimize(manager.CurrentRoomDescription());
    }
    return run;
}

// The load of a shared machine changes from one moment to the next: each round of rooms is weighed against
// raw draws timed right after it, and the median of the rounds' ratios is the figure kept. The fastest
// round of each kind is printed beside it.
void BM_ShippedRoomsAgainstTheirRawDraws(benchmark::State& _state)
{
    Engine::Log::SetEchoEnabled(false);
    const std::vector<const LevelDefinition*>& levels = ShippedLevels();
    if (levels.empty())
    {
        _state.SkipWithError("no shipped level found");
        return;
    }
    Brindell::Maths::Randomization::SeededRandomizer drawn(12345);
    int seed = 0;
    std::vector<double> ratios;
    ShippedRun fastest;
    double fastestDraw = 0.0;
    for (auto _ : _state)
    {
        const ShippedRun run = GenerateShippedLevels(levels, seed);
        const double perDraw = SecondsPerRawDraw(drawn);
        ratios.push_back(run.SecondsPerRoom() / (run.DrawsPerRoom() * perDraw));
        if (fastest.rooms == 0 || run.SecondsPerRoom() < fastest.SecondsPerRoom())
            fastest = run;
        fastestDraw = fastestDraw == 0.0 ? perDraw : std::min(fastestDraw, perDraw);
    }
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios[ratios.size() / 2];
    _state.counters["us_per_room"] = fastest.SecondsPerRoom() * 1e6;
    _state.counters["raw_draws_per_room"] = fastest.DrawsPerRoom();
    _state.counters["ns_per_raw_draw"] = fastestDraw * 1e9;
    _state.counters["room_to_raw_draws"] = ratio;
    std::printf(
        "shipped rooms: %.1f times their raw draws (goal: at most 45; median of %zu rounds, from %.1f to "
        "%.1f); fastest rounds: %.2f us a room, %.1f raw draws a room, %.2f ns a raw draw\n",
        ratio, ratios.size(), ratios.front(), ratios.back(), fastest.SecondsPerRoom() * 1e6,
        fastest.DrawsPerRoom(), fastestDraw * 1e9);
}
BENCHMARK(BM_ShippedRoomsAgainstTheirRawDraws)->Iterations(15)->Unit(benchmark::kMillisecond);
} // namespace
