// What a shipped room costs beside the raw draws it is made of: every level of the shipped content is
// generated whole from a few seeds, and the time per room is divided by the time its raw samples alone
// take (the same number of draws from one generator, measured in the same run). The figure to keep is
// the ratio: at most 45.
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

std::vector<const LevelDefinition*> ShippedLevels()
{
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    Engine::Resources::SetContentDirectory(std::filesystem::path(ZT_DEFAULT_CONTENT_DIR));
    GameConfig::Reset();
    Brindell::Collections::Pooling::PoolList<LevelDefinition*>::Lease levels;
    GameConfig::FillWithDefinitionsFromFilter<LevelDefinition>(
        Brindell::Zintar2::Definitions::DatabaseIds::LEVELS, *levels, std::string_view("world"));
    return {levels->begin(), levels->end()};
}

// Seconds for one raw sample, drawn back to back from one generator.
double SecondsPerRawDraw()
{
    Brindell::Maths::Randomization::SeededRandomizer randomizer(12345);
    constexpr int DRAWS = 20'000'000;
    std::int64_t sum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < DRAWS; ++i)
        sum += randomizer.IntValue();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(sum);
    return seconds / DRAWS;
}

void BM_ShippedRoomsAgainstTheirRawDraws(benchmark::State& _state)
{
    Engine::Log::SetEchoEnabled(false);
    const std::vector<const LevelDefinition*> levels = ShippedLevels();
    if (levels.empty())
    {
        _state.SkipWithError("no shipped level found");
        return;
    }
    long long rooms = 0;
    std::uint64_t draws = 0;
    double seconds = 0.0;
    int seed = 0;
    for (auto _ : _state)
    {
        for (const LevelDefinition* level : levels)
        {
            Brindell::Zintar2::Game::GameManager manager;
            manager.overridingSeed = ++seed;
            const std::uint64_t drawsBefore = Brindell::Maths::Randomization::RawDrawsOnThisThread();
            const auto start = std::chrono::steady_clock::now();
            manager.UpdateLevelDefinition(*level);
            // Endless levels are cut at 200 rooms.
            for (int room = 0; room < 200 && manager.TryGenerateRoom(); ++room)
                ++rooms;
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            draws += Brindell::Maths::Randomization::RawDrawsOnThisThread() - drawsBefore;
            benchmark::DoNotOptimize(manager.CurrentRoomDescription());
        }
    }
    const double perDraw = SecondsPerRawDraw();
    const double perRoom = seconds / static_cast<double>(std::max(1LL, rooms));
    const double drawsPerRoom = static_cast<double>(draws) / static_cast<double>(std::max(1LL, rooms));
    const double ratio = perRoom / (drawsPerRoom * perDraw);
    _state.counters["us_per_room"] = perRoom * 1e6;
    _state.counters["raw_draws_per_room"] = drawsPerRoom;
    _state.counters["ns_per_raw_draw"] = perDraw * 1e9;
    _state.counters["room_to_raw_draws"] = ratio;
    std::printf(
        "shipped rooms: %.2f us a room, %.1f raw draws a room at %.2f ns each: %.1f times their raw draws "
        "(goal: at most 45)\n",
        perRoom * 1e6, drawsPerRoom, perDraw * 1e9, ratio);
}
BENCHMARK(BM_ShippedRoomsAgainstTheirRawDraws)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
