// What raising an event costs per handler.
#include "engine/core/Event.h"

#include <benchmark/benchmark.h>

// Each raise calls every handler once, so items are iterations times handlers: 10 raises with 64
// handlers count as 640.
static void BM_EventRaisePerHandler(benchmark::State& _state)
{
    Engine::Event<int> event;
    int sum = 0;
    for (int i = 0; i < _state.range(0); ++i)
        event.Subscribe([&sum](int _value) { sum += _value; });
    for (auto _ : _state)
        event.Raise(1);
    benchmark::DoNotOptimize(sum);
    _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK(BM_EventRaisePerHandler)->Arg(1)->Arg(64);
