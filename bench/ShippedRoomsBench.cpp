// What a shipped room costs beside the raw draws it is made of: every level of the shipped content is
// generated whole in a few rounds of seeds, and the time per room is divided by the time its raw samples
// alone take (the same number of draws from one generator, measured in the same run). The figure to keep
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

// Seconds for one raw sample, drawn back to back from one generator: the fastest of a few rounds.
double SecondsPerRawDraw()
{
    Brindell::Maths::Randomization::SeededRandomizer randomizer(12345);
    constexpr int ROUNDS = 5;
    constexpr int DRAWS = 4'000'000;
    double fastest = 0.0;
    std::int64_t sum = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < DRAWS; ++i)
            sum += randomizer.IntValue();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fastest = round == 0 ? seconds : std::min(fastest, seconds);
    }
    benchmark::DoNotOptimize(sum);
    return fastest / DRAWS;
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

// Other work on a shared machine only ever slows a round down, so both sides keep their fastest round:
// the ratio then compares the code, not the load. The mean over every round is printed beside it.
void BM_ShippedRoomsAgainstTheirRawDraws(benchmark::State& _state)
{
    Engine::Log::SetEchoEnabled(false);
    const std::vector<const LevelDefinition*>& levels = ShippedLevels();
    if (levels.empty())
    {
        _state.SkipWithError("no shipped level found");
        return;
    }
    int seed = 0;
    ShippedRun all;
    ShippedRun fastest;
    for (auto _ : _state)
    {
        const ShippedRun run = GenerateShippedLevels(levels, seed);
        all.seconds += run.seconds;
        all.rooms += run.rooms;
        all.draws += run.draws;
        if (fastest.rooms == 0 || run.SecondsPerRoom() < fastest.SecondsPerRoom())
            fastest = run;
    }
    const double perDraw = SecondsPerRawDraw();
    const double ratio = fastest.SecondsPerRoom() / (fastest.DrawsPerRoom() * perDraw);
    const double meanRatio = all.SecondsPerRoom() / (all.DrawsPerRoom() * perDraw);
    _state.counters["us_per_room"] = fastest.SecondsPerRoom() * 1e6;
    _state.counters["raw_draws_per_room"] = fastest.DrawsPerRoom();
    _state.counters["ns_per_raw_draw"] = perDraw * 1e9;
    _state.counters["room_to_raw_draws"] = ratio;
    std::printf(
        "shipped rooms: %.2f us a room, %.1f raw draws a room at %.2f ns each: %.1f times their raw draws "
        "(goal: at most 45); mean of every round %.2f us a room, %.1f times\n",
        fastest.SecondsPerRoom() * 1e6, fastest.DrawsPerRoom(), perDraw * 1e9, ratio,
        all.SecondsPerRoom() * 1e6, meanRatio);
}
BENCHMARK(BM_ShippedRoomsAgainstTheirRawDraws)->Iterations(7)->Unit(benchmark::kMillisecond);
} // namespace
