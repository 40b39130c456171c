// What drawing play costs on Mesa's software renderer at 1280 x 720: the backdrop with its particles, the
// playfield cube with its doors, halos and character, and the same frame through the rewind look.
#include "engine/backend/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "game/app/BackgroundManager.h"
#include "game/app/RewindFilter.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/cube/RoomManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace
{
void PlayFrame(benchmark::State& _state)
{
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Log::SetEchoEnabled(false);
    auto backend = std::make_unique<Engine::SdlBackend>();
    Engine::SdlBackend* window = backend.get();
    Engine::Application application(std::move(backend));
    Engine::BackendSettings settings;
    settings.width = 1280;
    settings.height = 720;
    if (!application.Start(settings))
    {
        _state.SkipWithError("no window for the GL renderer");
        return;
    }
    auto renderer = Engine::Renderer::Create(*window);
    Engine::FrameLoop loop(application);
    Brindell::Zintar2::App::BackgroundManager::Build();
    Brindell::Zintar2::Game::GameCube* cube = Brindell::Zintar2::Game::GameCubeBuilder::Build();
    application.RunFrames(2);
    // As in play: the faces turned away keep their doors sunk and clear.
    for (int face = 1; face < Brindell::Zintar2::Game::GameCube::FACE_COUNT; ++face)
        cube->roomManagers[face]->Hide(Brindell::Zintar2::Levels::Generation::Token::nothing, 0.0f, 0.0f);
    const Engine::Camera camera = Brindell::Zintar2::Game::GameCubeBuilder::DefaultCamera();
    const float rewind = static_cast<float>(_state.range(0));
    const auto frame = [&]
    {
        renderer->BeginFrame(1280, 720);
        renderer->SetCamera(camera);
        const bool filtered = Brindell::Zintar2::App::RewindFilter::Begin(*renderer, camera, rewind);
        Engine::SceneRenderer::Draw(*renderer, camera, loop.GetScenes(), Engine::SceneRenderer::MirrorX());
        if (filtered)
            Brindell::Zintar2::App::RewindFilter::End(*renderer, rewind);
        Engine::Image pixels; // the read-back waits for the frame to be finished
        renderer->ReadPixels(pixels);
        benchmark::DoNotOptimize(pixels.Pixels().data());
    };
    // The software renderer compiles each shader the first time it draws with it: that is not a frame's cost.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        frame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : _state)
        frame();
    _state.counters["draws"] = static_cast<double>(renderer->Records().size());
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    _state.counters["ms_per_frame"] =
        elapsed.count() / static_cast<double>(std::max<std::int64_t>(1, _state.iterations()));
}
// 0: plain play; 1: through the rewind look.
BENCHMARK(PlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
