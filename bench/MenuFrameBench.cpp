// What the main menu costs on Mesa's software renderer at 1280 x 720, the whole game scene running as it
// does in the game (boot scene, loading, menu, play manager, interface): a profile with every level open,
// so that every classic world's row of cubes is built, the level select scrolled cube by cube. Each
// iteration is one frame, timed until the software renderer has finished drawing it; the counters give the
// frame-time histogram (p50, p90, p99, max), and the CPU time a frame takes on all threads (the
// rasteriser's included) and on the main thread alone, which a busy machine blurs much less than the wall
// time, set beside the bare window and the one-fill floor measured in the same run. The launch benchmark runs
// first, in a process that has drawn nothing yet, and gives the time from the start of the game (window,
// renderer, boot scene; the process's own start is not counted) until the title takes a press, until the
// level select is entered when Play is pressed at that frame (the camera's travel starts), and until that
// travel is over (it waits a quarter of a second, then flies for one second, under the landing's fade).
#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"
#include "engine/assets/Resources.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Allocator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/UserFolders.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/app/BootScene.h"
#include "game/app/GameScene.h"
#include "game/app/MenuSession.h"
#include "game/app/RootManager.h"
#include "game/devtools/Menu/DeveloperProfileCommands.h"
#include "game/frontend/LandingManager.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/MaingroundManager.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/settings/GameSprites.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include "FloorComparison.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
namespace Zt = Brindell::Zintar2;
using Clock = std::chrono::steady_clock;
using Zt::FrontEnd::Section;

double MillisecondsSince(Clock::time_point _start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
}

// The game as main starts it, in a window of its own drawn by the GL renderer, with a profile in a fresh
// folder that has seen the tutorial and has every level open.
class RunningGame
{
  public:
    explicit RunningGame(bool _steppedClock)
    {
        Engine::TuneAllocator();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Engine::Log::SetEchoEnabled(false);
        folder = std::filesystem::temp_directory_path() / ("zt-menu-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::UserFolders::SetOverride(folder.string());
        Engine::Resources::SetContentDirectory(std::filesystem::path(ZT_DEFAULT_CONTENT_DIR));
        Zt::Definitions::GameContentTypes::RegisterAll();

        auto backend = std::make_unique<Engine::SdlBackend>();
        window = backend.get();
        application.emplace(std::move(backend));
        Engine::BackendSettings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.steppedClock = _steppedClock;
        if (!application->Start(settings))
            return;
        Zt::Settings::GlobalSettings::GlobalInitialize(true);
        renderer = Engine::Renderer::Create(*window);
        Engine::UI::SpriteLibrary::SetPixelScale(1.0f);
        Zt::App::GameSprites::InstallRichTextSprites();
        frameLoop.emplace(*application);
        interfaceSystem.emplace(*application);
        interfaceSystem->Events().AddInputModule<Brindell::UI::EventSystems::AdvancedStandaloneInputModule>();
        pipeline.AddOverlayPass(0,
                                [this](Engine::Renderer& _renderer) { interfaceSystem->Paint(_renderer); });
        Engine::SceneManager& scenes = frameLoop->GetScenes();
        Zt::App::BootScene::Register(scenes);
        Zt::App::GameScene::Register(scenes, {"", std::nullopt, &silent, "", false, {}});
        scenes.LoadSceneAdditive(Zt::App::BootScene::NAME);
        Zt::SaveSystem::PlayerStateManager::Init();
        if (Zt::SaveSystem::PlayerState* profile = Zt::SaveSystem::PlayerStateManager::PlayerState())
            profile->HasSeenTutorial = true;
        Zt::DevTools::DeveloperProfileCommands::UnlockAllLevels();
        application->AddFrameCallback(Engine::FrameStage::Render,
                                      [this]
                                      {
                                          const Engine::ScreenInfo screen = window->Screen();
                                          pipeline.Render(*renderer, screen.width, screen.height);
                                      });
        application->AddFrameCallback(Engine::FrameStage::EndOfFrame, [this] { renderer->EndFrame(); });
        started = true;
    }
    ~RunningGame()
    {
        if (started)
            Zt::SaveSystem::PlayerStateManager::Shutdown();
        frameLoop.reset();
        interfaceSystem.reset();
        renderer.reset();
        application.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // One frame, drawn to the end: the software renderer rasterises behind the calls.
    void Frame()
    {
        application->RunFrames(1);
        renderer->Finish();
    }

    Zt::App::MenuSession* Menu() { return frameLoop->GetScenes().FindObjectOfType<Zt::App::MenuSession>(); }

    // Frames until the title takes a press (the game scene is up behind the fading loading screen, on the
    // landing), Play pressed at that frame, frames until the camera's travel to the level select is over;
    // false when it never came.
    bool OpenLevelSelect(int _maximumFrames)
    {
        bool pressed = false;
        for (int frame = 0; frame < _maximumFrames; ++frame)
        {
            Frame();
            Zt::App::MenuSession* session = Menu();
            const Zt::App::RootManager* root = Zt::App::RootManager::Instance();
            if (session == nullptr || session->Menu().maingroundManager == nullptr || root == nullptr)
                continue;
            Zt::FrontEnd::MaingroundManager& manager = *session->Menu().maingroundManager;
            if (!subscribed)
            {
                manager.OnSectionLeft.Subscribe(
                    [this](Section _previous, Section _next)
                    {
                        if (_previous == Section::landing && _next == Section::levels &&
                            levelsMilliseconds == 0.0)
                            levelsMilliseconds = MillisecondsSince(launch);
                    });
                manager.OnSectionEntered.Subscribe(
                    [this](Section, Section _current)
                    { enteredLevels = enteredLevels || _current == Section::levels; });
                subscribed = true;
            }
            if (!pressed && manager.CurrentSection() == Section::landing && root->FirstScreenTime())
            {
                titleMilliseconds = MillisecondsSince(launch);
                session->Menu().landingManager->Hide();
                pressed = true;
            }
            if (enteredLevels)
            {
                travelOverMilliseconds = MillisecondsSince(launch);
                return true;
            }
        }
        return false;
    }

    std::size_t CubeCount()
    {
        return frameLoop->GetScenes().FindObjectsOfType<Zt::FrontEnd::LevelViz>().size();
    }

    const Clock::time_point launch = Clock::now();
    double titleMilliseconds = 0.0;
    // When Play took the player to the level select (the camera's travel starts), and when that travel,
    // with its quarter of a second's wait and its second of flight, was over.
    double levelsMilliseconds = 0.0;
    double travelOverMilliseconds = 0.0;
    bool started = false;

  private:
    std::filesystem::path folder;
    Engine::SdlBackend* window = nullptr;
    std::optional<Engine::Application> application;
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::RenderPipeline pipeline;
    std::optional<Engine::FrameLoop> frameLoop;
    std::optional<Engine::UI::UISystem> interfaceSystem;
    std::ostringstream silent;
    bool subscribed = false;
    bool enteredLevels = false;
};

// The CPU time of every thread of the process: the software renderer's rasteriser threads included, and
// much less moved by what else the machine runs than the frame's wall time.
double ProcessCpuMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The CPU time of the calling thread alone: the game's own work and the driver's work on its thread.
double ThreadCpuMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The floors' first frames (their window's start) are not counted, as the menu's settling frames are not.
constexpr int FLOOR_SETTLING = 90;

double Percentile(std::vector<double> _values, double _share)
{
    if (_values.empty())
        return 0.0;
    std::sort(_values.begin(), _values.end());
    const auto index = static_cast<std::size_t>(_share * static_cast<double>(_values.size() - 1) + 0.5);
    return _values[std::min(index, _values.size() - 1)];
}

void MenuFrame(benchmark::State& _state)
{
    // The floors first, in this run, before the game holds a window of its own.
    BenchSupport::FloorComparison floors;
    if (!floors.Measure(static_cast<int>(_state.max_iterations) + FLOOR_SETTLING, FLOOR_SETTLING))
    {
        _state.SkipWithError("the floor window could not run (is there a display?)");
        return;
    }
    RunningGame game(true);
    if (!game.started)
    {
        _state.SkipWithError("no window for the GL renderer");
        return;
    }
    if (!game.OpenLevelSelect(600))
    {
        _state.SkipWithError("the level select never opened");
        return;
    }
    Zt::FrontEnd::MaingroundManager& manager = *game.Menu()->Menu().maingroundManager;
    // Settled first: the shaders compiled, the travel over.
    for (int frame = 0; frame < 30; ++frame)
        game.Frame();
    std::vector<double> frames;
    std::vector<double> cpu;
    std::vector<double> mainThread;
    mainThread.reserve(static_cast<std::size_t>(_state.max_iterations));
    cpu.reserve(static_cast<std::size_t>(_state.max_iterations));
    frames.reserve(static_cast<std::size_t>(_state.max_iterations));
    int frame = 0;
    int direction = 1;
    for (auto _ : _state)
    {
        // A cube further every 20 frames (a third of a second), across the worlds and back.
        if (frame % 20 == 0)
        {
            if (frame % 1200 == 600)
                direction = -direction;
            manager.GotoNeighbourItem(direction);
        }
        ++frame;
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuMilliseconds();
        const double threadStart = ThreadCpuMilliseconds();
        game.Frame();
        mainThread.push_back(ThreadCpuMilliseconds() - threadStart);
        frames.push_back(MillisecondsSince(start));
        cpu.push_back(ProcessCpuMilliseconds() - cpuStart);
    }
    _state.counters["p90_ms"] = Percentile(frames, 0.9);
    _state.counters["cpu_p50_ms"] = Percentile(cpu, 0.5);
    _state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
    _state.counters["main_thread_cpu_p50_ms"] = Percentile(mainThread, 0.5);
    _state.counters["cubes"] = static_cast<double>(game.CubeCount());
    const double meanCpu =
        cpu.empty() ? 0.0 : std::accumulate(cpu.begin(), cpu.end(), 0.0) / static_cast<double>(cpu.size());
    floors.Report(_state, "menu",
                  {Percentile(frames, 0.5), Percentile(frames, 0.99), Percentile(frames, 1.0), meanCpu});
}

// The launch in a child process of its own, so that it is the first game of its process whatever ran
// before, and the menu benchmark after it is the first of this one: what the child measured, through a pipe.
struct LaunchTimes
{
    int outcome = 0; // 0 no answer, 1 measured, 2 no window, 3 the level select never opened
    double title = 0.0;
    double levels = 0.0;
    double travelOver = 0.0;
};

LaunchTimes MeasureLaunchInAChild()
{
    LaunchTimes times;
    int ends[2] = {-1, -1};
    if (::pipe(ends) != 0)
        return times;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(ends[0]);
        LaunchTimes measured;
        {
            RunningGame game(false);
            if (!game.started)
                measured.outcome = 2;
            else if (!game.OpenLevelSelect(600))
                measured.outcome = 3;
            else
                measured = {1, game.titleMilliseconds, game.levelsMilliseconds, game.travelOverMilliseconds};
        }
        const bool written = ::write(ends[1], &measured, sizeof(measured)) == sizeof(measured);
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    if (child > 0 && ::read(ends[0], &times, sizeof(times)) != sizeof(times))
        times = {};
    ::close(ends[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return times;
}

void LaunchToLevelSelect(benchmark::State& _state)
{
    for (auto _ : _state)
    {
        const LaunchTimes times = MeasureLaunchInAChild();
        if (times.outcome != 1)
        {
            _state.SkipWithError(times.outcome == 2   ? "no window for the GL renderer"
                                 : times.outcome == 3 ? "the level select never opened"
                                                      : "the launch did not report");
            return;
        }
        _state.counters["launch_to_title_ms"] = times.title;
        _state.counters["launch_to_level_select_ms"] = times.levels;
        _state.counters["launch_to_travel_over_ms"] = times.travelOver;
        std::printf("launch -> title interactive %.0f ms, -> level select entered %.0f ms (goal: under 1 s), "
                    "-> travel over %.0f ms\n",
                    times.title, times.levels, times.travelOver);
    }
}
BENCHMARK(LaunchToLevelSelect)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// After the launch, which is then the first game of this process.
BENCHMARK(MenuFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
