// The cost of setting a level up and generating its whole run: a 100-room fixture level, per level and
// per room.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/play/GameManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace
{
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::LevelDefinition;

// Registers the types before anything is loaded, then points the resources at the fixtures and
// resets, so that the lookup reads the fixture level and not a configuration loaded earlier. The
// caller must check the result for null.
const LevelDefinition* HundredRoomLevel()
{
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    Engine::Resources::SetContentDirectory(std::filesystem::path(ZT_DEFAULT_CONTENT_DIR).parent_path() /
                                           "tests" / "fixtures" / "levels");
    GameConfig::Reset();
    return GameConfig::GetDefinitionFromId<LevelDefinition>(
        Brindell::Zintar2::Definitions::DatabaseIds::LEVELS, "hundred");
}

void BM_GenerateHundredRoomLevel(benchmark::State& _state)
{
    Engine::Log::SetEchoEnabled(false);
    const LevelDefinition* level = HundredRoomLevel();
    if (level == nullptr)
    {
        _state.SkipWithError("the fixture level \"hundred\" is missing");
        return;
    }
    // Seeds run 1, 2, 3 and so on, so the levels differ from one another but come in the same
    // order in every run.
    int seed = 0;
    long long rooms = 0;
    long long levels = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state)
    {
        // A new manager for each level keeps rooms and state from carrying over; its construction
        // is part of the time.
        Brindell::Zintar2::Game::GameManager manager;
        manager.overridingSeed = ++seed;
        manager.UpdateLevelDefinition(*level);
        // Generates until the manager refuses another room; the refused call is timed but not
        // counted as a room.
        while (manager.TryGenerateRoom())
            ++rooms;
        benchmark::DoNotOptimize(manager.CurrentRoomDescription());
        ++levels;
    }
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    _state.counters["us_per_level"] = micros / static_cast<double>(levels);
    // The whole time is divided by the rooms, so setting the level up is spread over them: 500 µs
    // for a level of 100 rooms would show as 5 µs per room.
    _state.counters["us_per_room"] = micros / static_cast<double>(rooms);
    _state.counters["rooms_per_level"] = static_cast<double>(rooms) / static_cast<double>(levels);
}
BENCHMARK(BM_GenerateHundredRoomLevel)->Unit(benchmark::kMicrosecond);
} // namespace
