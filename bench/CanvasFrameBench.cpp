// A canvas frame of 200 labels and 50 images through the GL renderer (Mesa's software renderer
// on the test machines), and HarfBuzz shaping throughput over the game's scripts.
#include "engine/backend/SdlBackend.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontChain.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>

namespace
{
// TEXTS and LANGUAGES are read with the same index, so entry i of one belongs to entry i of the
// other. Both must keep ten entries in the same order, because the loops below use 10 as a plain
// number.
const char* TEXTS[] = {
    "Level 12",     "مرحبا بالعالم", "Проведите вверх", "ปัดขึ้นเพื่อเริ่ม",
    "上にスワイプ", "위로 스와이프", "向上滑动",        "<color=#FFCC00>3</color> <b>stars</b>",
    "سلام دنیا",    "Σύρετε"};
const char* LANGUAGES[] = {"en", "ar", "ru", "th", "ja", "ko", "zh-Hans", "en", "fa", "el"};

// Fills the canvas with two overlapping grids that both fit 1280 by 720: images in 10 columns and
// 5 rows of 128 by 144 cells, then labels in 8 columns and 25 rows of 160 by 28 cells.
void BuildScreen(Engine::UI::Canvas& _canvas)
{
    for (int i = 0; i < 50; ++i)
    {
        auto& panel = _canvas.Root().AddChild("Image" + std::to_string(i));
        panel.rect.anchorMin = panel.rect.anchorMax = {0.0f, 0.0f};
        panel.rect.pivot = {0.0f, 0.0f};
        // The remainder picks the column and the integer division the row: image 37 is in column
        // 7, row 3, so it sits at (896, 432).
        panel.rect.anchoredPosition = {static_cast<float>(i % 10) * 128.0f,
                                       static_cast<float>(i / 10) * 144.0f};
        panel.rect.sizeDelta = {120.0f, 136.0f};
        panel.AddComponent<Engine::UI::Image>().color = Engine::Color{0.2f, 0.3f, 0.5f, 0.8f};
    }
    for (int i = 0; i < 200; ++i)
    {
        auto& element = _canvas.Root().AddChild("Label" + std::to_string(i));
        element.rect.anchorMin = element.rect.anchorMax = {0.0f, 0.0f};
        element.rect.pivot = {0.0f, 0.0f};
        // The last label, 199, lands in column 7, row 24, at (1120, 672), and ends at 700, still
        // inside the 720 high screen.
        element.rect.anchoredPosition = {static_cast<float>(i % 8) * 160.0f,
                                         static_cast<float>(i / 8) * 28.0f};
        element.rect.sizeDelta = {156.0f, 28.0f};
        auto& label = element.AddComponent<Engine::UI::Label>();
        label.fontSize = 20.0f;
        // Ten texts over 200 labels put each text and its language on screen 20 times.
        label.languageTag = LANGUAGES[i % 10];
        label.fontChain = Engine::FontChain::ForLanguage(label.languageTag);
        label.SetText(TEXTS[i % 10]);
    }
}

// Times painting, drawing and reading back one full frame. The video driver is set before the
// backend opens, and the last argument 0 of setenv keeps a driver already chosen in the
// environment.
void CanvasFrame(benchmark::State& _state)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::SdlBackend backend;
    Engine::BackendSettings settings;
    settings.width = 1280;
    settings.height = 720;
    if (!backend.Open(settings))
    {
        _state.SkipWithError("no window for the GL renderer");
        return;
    }
    auto renderer = Engine::Renderer::Create(backend);
    Engine::UI::Canvas canvas;
    canvas.scaleWithScreenSize = false;
    canvas.SetScreenSize(1280, 720);
    BuildScreen(canvas);
    Engine::UiDrawList list;
    Engine::Camera camera;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state)
    {
        // The same list serves every frame, so it is emptied first; otherwise the quads of earlier
        // frames would pile up and each pass would draw more than the last.
        list.Clear();
        renderer->BeginFrame(1280, 720);
        renderer->SetCamera(camera);
        canvas.Paint(list);
        renderer->DrawUi(list);
        Engine::Image pixels; // the read-back waits for the frame to be finished
        renderer->ReadPixels(pixels);
        benchmark::DoNotOptimize(pixels.Pixels().data());
    }
    // The list still holds the last frame here, so this is the quad count of one frame and not a
    // sum over the run.
    _state.counters["quads"] = static_cast<double>(list.QuadCount());
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    // Wall time from just before the loop, shared out over its frames; the lower bound of 1 keeps
    // the divisor from being zero.
    _state.counters["ms_per_frame"] =
        elapsed.count() / static_cast<double>(std::max<std::int64_t>(1, _state.iterations()));
}
BENCHMARK(CanvasFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Measures layout alone: the markup is parsed and the font chains are built before the loop, and
// nothing is drawn.
void ShapeGlyphs(benchmark::State& _state)
{
    std::vector<Engine::StyledText> texts;
    std::vector<Engine::FontChain> chains;
    for (int i = 0; i < 10; ++i)
    {
        texts.push_back(Engine::RichText::Parse(TEXTS[i], Engine::Color::White()));
        chains.push_back(Engine::FontChain::ForLanguage(LANGUAGES[i]));
    }
    Engine::TextLayoutSettings settings;
    settings.fontSize = 24.0f;
    // GlyphsShaped is a running total that other work may already have raised, so only its growth
    // across the loop is counted; kIsRate then divides that growth by the measured time.
    const std::uint64_t before = Engine::TextLayout::GlyphsShaped();
    for (auto _ : _state)
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize(Engine::TextLayout::Build(texts[i], chains[i], settings).glyphs.size());
    _state.counters["glyphs_shaped_per_s"] = benchmark::Counter(
        static_cast<double>(Engine::TextLayout::GlyphsShaped() - before), benchmark::Counter::kIsRate);
}
BENCHMARK(ShapeGlyphs);

} // namespace
