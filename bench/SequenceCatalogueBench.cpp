// What the written catalogue costs: a provider call (which the room generator makes many times per level
// only to read a length), and one full play of a sequence, rooms fetched, over every provider in turn.
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceProviders.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;

namespace
{
std::vector<RoomSequenceProviderDelegate> EveryProvider()
{
    std::vector<RoomSequenceProviderDelegate> providers;
    for (std::string_view id : RoomSequenceProviders::Providers())
        providers.push_back(RoomSequenceProviders::TryGetProvider(id));
    return providers;
}
} // namespace

static void BM_ProviderLength(benchmark::State& _state)
{
    const auto providers = EveryProvider();
    std::size_t index = 0;
    for (auto _ : _state)
    {
        benchmark::DoNotOptimize(providers[index % providers.size()]()->Length());
        ++index;
    }
    _state.SetItemsProcessed(_state.iterations());
}
BENCHMARK(BM_ProviderLength);

static void BM_PlayedSequence(benchmark::State& _state)
{
    const auto providers = EveryProvider();
    std::size_t index = 0;
    std::int64_t rooms = 0;
    for (auto _ : _state)
    {
        const int seed = static_cast<int>(index);
        const auto sequence =
            providers[index % providers.size()]()->GenerateRoomSequence(SeededRandomizer(seed));
        int room = 0;
        for (const auto& generator : *sequence)
            benchmark::DoNotOptimize(generator->GetRoom(SeededRandomizer(seed + 1 + room++)));
        rooms += room;
        ++index;
    }
    _state.SetItemsProcessed(rooms);
    _state.counters["rooms/sequence"] =
        benchmark::Counter(static_cast<double>(rooms) / static_cast<double>(index));
}
BENCHMARK(BM_PlayedSequence);
