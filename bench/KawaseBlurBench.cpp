// The blurred backdrop's cost per frame at 1280x720 through the GL renderer (Mesa's software renderer on
// the test machines): the blur pass alone (the frame's copy and its two draws at the default single pass)
// at full size and at the authored down-sampling, which is what the game runs and what keeps it cheap,
// and a frame of the render pipeline with a blurred panel shown, in and out of low-power mode, where the
// pass does not run.
#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/backend/SdlBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "game/app/KawaseBlur.h"
#include "game/app/KawaseBlurManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <memory>

namespace
{
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

std::unique_ptr<Engine::SdlBackend> OpenWindow(benchmark::State& _state)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto backend = std::make_unique<Engine::SdlBackend>();
    Engine::BackendSettings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    if (!backend->Open(settings))
    {
        _state.SkipWithError("no window for the GL renderer");
        return nullptr;
    }
    return backend;
}

// The window as a frame would leave it: a backdrop over all of it, then a canvas of coloured panels.
void DrawWorld(Engine::Renderer& _renderer)
{
    Engine::Camera camera;
    _renderer.SetCamera(camera);
    Engine::UiDrawList panels;
    panels.AddRect({0.0f, 0.0f}, {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)},
                   Engine::Color{0.08f, 0.1f, 0.2f, 1.0f});
    for (int i = 0; i < 40; ++i)
        panels.AddRect(
            {static_cast<float>(i % 8) * 160.0f, static_cast<float>(i / 8) * 144.0f},
            {static_cast<float>(i % 8) * 160.0f + 120.0f, static_cast<float>(i / 8) * 144.0f + 100.0f},
            Engine::Color{0.2f + 0.02f * static_cast<float>(i), 0.4f, 0.7f, 1.0f});
    _renderer.DrawUi(panels);
}

void BlurPass(benchmark::State& _state, Brindell::Zintar2::App::KawaseBlurSettings _settings)
{
    const auto backend = OpenWindow(_state);
    if (backend == nullptr)
        return;
    auto renderer = Engine::Renderer::Create(*backend);
    Brindell::Zintar2::App::KawaseBlur blur(_settings);
    renderer->BeginFrame(WIDTH, HEIGHT);
    DrawWorld(*renderer);
    blur.Execute(*renderer, nullptr);
    glFinish();
    for (auto _ : _state)
    {
        blur.Execute(*renderer, nullptr);
        // The time of the draws, not of recording them.
        glFinish();
    }
    _state.counters["draws"] = static_cast<double>(_settings.blurPasses + 1);
}

void KawaseBlurDefaults(benchmark::State& _state)
{
    BlurPass(_state, {});
}
BENCHMARK(KawaseBlurDefaults)->Unit(benchmark::kMillisecond)->UseRealTime();

void KawaseBlurAuthored(benchmark::State& _state)
{
    BlurPass(_state, Brindell::Zintar2::App::KawaseBlurSettings::Load());
}
BENCHMARK(KawaseBlurAuthored)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole frame with a blurred panel registered, with and without low-power mode: in low-power mode the
// registry keeps the feature off, so the frame costs what it costs without any panel.
void PipelineFrame(benchmark::State& _state)
{
    using Brindell::Zintar2::App::KawaseBlurManager;
    const bool lowPower = _state.range(0) != 0;
    const auto backend = OpenWindow(_state);
    if (backend == nullptr)
        return;
    auto renderer = Engine::Renderer::Create(*backend);
    Engine::RenderPipeline pipeline;
    pipeline
        .AddFeature<Brindell::Zintar2::App::KawaseBlur>(Brindell::Zintar2::App::KawaseBlurSettings::Load())
        .SetActive(false);
    // A frame that draws over the whole window, as every screen of the game does (its backdrop).
    pipeline.AddWorldPass(0, [](Engine::Renderer& _renderer) { DrawWorld(_renderer); });
    struct Panel : Brindell::Zintar2::App::IKawaseBlurConsumer
    {
        void SetBlurContainerVisible(bool) override {}
    } panel;
    KawaseBlurManager::Reset();
    Brindell::Platforms::FPSProfiler::SetIsInLowPowerMode(lowPower);
    KawaseBlurManager::RegisterConsumer(&panel);
    KawaseBlurManager manager;
    manager.rendererData = &pipeline;
    manager.ApplyIfChanged();
    for (auto _ : _state)
    {
        pipeline.Render(*renderer, WIDTH, HEIGHT);
        glFinish();
    }
    _state.counters["blur_on"] = KawaseBlurManager::IsBlurOn() ? 1.0 : 0.0;
    KawaseBlurManager::Reset();
    Brindell::Platforms::FPSProfiler::SetIsInLowPowerMode(false);
}
BENCHMARK(PipelineFrame)->Arg(0)->Arg(1)->ArgName("lowPower")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
