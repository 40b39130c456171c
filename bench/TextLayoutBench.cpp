// What laying out a wrapped text costs as it grows: one unbroken word and a paragraph of short words, on a
// narrow label. The time per character stays flat from a thousand characters to a hundred thousand.
#include "engine/text/FontChain.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
void Lay(benchmark::State& _state, const std::string& _text)
{
    const Engine::StyledText styled = Engine::RichText::Parse(_text, Engine::Color::White());
    const Engine::FontChain chain = Engine::FontChain::ForLanguage("en");
    Engine::TextLayoutSettings settings;
    settings.fontSize = 24.0f;
    settings.maxWidth = 120.0f;
    for (auto _ : _state)
        benchmark::DoNotOptimize(Engine::TextLayout::Build(styled, chain, settings).lines.size());
    _state.SetItemsProcessed(_state.iterations() * static_cast<std::int64_t>(styled.text.size()));
}
} // namespace

static void BM_TextLayoutOneLongWord(benchmark::State& _state)
{
    Lay(_state, std::string(static_cast<std::size_t>(_state.range(0)), 'w'));
}
BENCHMARK(BM_TextLayoutOneLongWord)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_TextLayoutShortWords(benchmark::State& _state)
{
    std::string text;
    while (text.size() < static_cast<std::size_t>(_state.range(0)))
        text += "swipe up ";
    Lay(_state, text);
}
BENCHMARK(BM_TextLayoutShortWords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
