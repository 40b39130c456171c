// What the rule core costs: one raw sample, one judged swipe, and one room of a direction drill
// (sequence generation and room fetch included, per room), to hold a room against the draws it makes.
#include "brindell/Maths/Runtime/Random/SeededRandomizer.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/RoomSequence.h"
#include "game/levels/RoomSequenceProviders.h"
#include "game/levels/TokenExtensions.h"

#include <benchmark/benchmark.h>

using namespace Brindell::Zintar2::Levels::Generation;
using Brindell::Maths::Randomization::SeededRandomizer;

static void BM_RawSample(benchmark::State& _state)
{
    SeededRandomizer randomizer(42);
    for (auto _ : _state)
        benchmark::DoNotOptimize(randomizer.IntValue());
    _state.SetItemsProcessed(_state.iterations());
}
BENCHMARK(BM_RawSample);

static void BM_IsValid(benchmark::State& _state)
{
    const RoomDescription room(std::make_shared<const RoomRule>(std::vector<Token>{
                                   Token::lie, Token::not_, Token::up, Token::and_, Token::red}),
                               DoorColors(Token::red, Token::white, Token::blue, Token::transparent));
    std::size_t index = 0;
    for (auto _ : _state)
    {
        benchmark::DoNotOptimize(room.IsValid(TokenExtensions::cardinalDirections[index & 3]));
        ++index;
    }
    _state.SetItemsProcessed(_state.iterations());
}
BENCHMARK(BM_IsValid);

static void BM_DirectionDrillRoom(benchmark::State& _state)
{
    const RoomSequenceProviderDelegate provider =
        RoomSequenceProviders::TryGetProvider("Directions.CpxDirNotNotNotDirNotNotOppDir");
    int seed = 0;
    std::int64_t rooms = 0;
    for (auto _ : _state)
    {
        const auto generator = provider();
        const auto sequence = generator->GenerateRoomSequence(SeededRandomizer(seed));
        int index = 0;
        for (const auto& room : *sequence)
            benchmark::DoNotOptimize(room->GetRoom(SeededRandomizer(seed + 1 + index++)));
        rooms += index;
        ++seed;
    }
    _state.SetItemsProcessed(rooms);
    // Seconds per room, printed with an SI prefix ("880n" is 880 ns).
    _state.counters["time_per_room"] = benchmark::Counter(
        static_cast<double>(rooms), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DirectionDrillRoom);
