// Loading the whole shipped content as the game does at start-up (every database with the game's own
// types), and one full content check without the runs, to show what the checker costs beyond them.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/content/ContentChecker.h"
#include "game/levels/definitions/GameContentTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
void BM_LoadShippedContentWithGameTypes(benchmark::State& _state)
{
    Engine::Log::SetEchoEnabled(false);
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    for (auto _ : _state)
    {
        Engine::Resources::SetContentDirectory(std::filesystem::path(ZT_DEFAULT_CONTENT_DIR));
        Brindell::Collections::Definitions::GameConfig::Reset();
        benchmark::DoNotOptimize(Brindell::Collections::Definitions::GameConfig::ProdDefinitions());
    }
    _state.SetLabel("configuration, every database and definition");
}
BENCHMARK(BM_LoadShippedContentWithGameTypes)->Unit(benchmark::kMillisecond);

void BM_CheckShippedContentWithoutRuns(benchmark::State& _state)
{
    Engine::Log::SetEchoEnabled(false);
    for (auto _ : _state)
    {
        const auto report =
            Brindell::Zintar2::Content::ContentChecker(0).Run(std::filesystem::path(ZT_DEFAULT_CONTENT_DIR));
        benchmark::DoNotOptimize(report.problems.size());
    }
}
BENCHMARK(BM_CheckShippedContentWithoutRuns)->Unit(benchmark::kMillisecond);
} // namespace
