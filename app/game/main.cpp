// zintar2: the game.
#include "FrameTimeRecorder.h"
#include "InputScript.h"
#include "LaunchOptions.h"

#include "brindell/UI/Runtime/EventSystems/AdvancedStandaloneInputModule.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlBackend.h"
#include "engine/core/Allocator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/files/InstanceLock.h"
#include "engine/files/UserFolders.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UISystem.h"
#include "game/app/AudioBuilder.h"
#include "game/app/AudioConfiguration.h"
#include "game/app/BootScene.h"
#include "game/app/GameScene.h"
#include "game/app/NoticeScreen.h"
#include "game/app/ProgramPreparation.h"
#include "game/app/RootManager.h"
#include "game/app/StatusBanner.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/settings/GameSprites.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/profile/PlayerStateManager.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

namespace
{
// The seed of the effects' random source in a recorded run.
constexpr unsigned REPLAY_EFFECTS_SEED = 20261227u;
} // namespace

int main(int argc, char** argv)
{
    Engine::TuneAllocator();
    std::string error;
    auto options = Zintar2Game::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
    {
        std::cerr << "zintar2: " << error << "\n" << Zintar2Game::LaunchUsage();
        return 2;
    }
    if (options->help)
    {
        std::cout << Zintar2Game::LaunchUsage();
        return 0;
    }
    if (options->headless && !options->screenshotFile.empty())
    {
        std::cerr << "zintar2: --screenshot needs the window (nothing is drawn with --headless)\n";
        return 1;
    }

    std::vector<Engine::InputEvent> scripted;
    if (!options->scriptFile.empty())
    {
        std::ifstream scriptFile(options->scriptFile);
        std::ostringstream scriptText;
        scriptText << scriptFile.rdbuf();
        auto events = scriptFile ? Zintar2Game::ParseInputScript(scriptText.str(), error) : std::nullopt;
        if (!scriptFile)
            error = "cannot be read";
        if (!events)
        {
            std::cerr << "zintar2: --script " << options->scriptFile << ": " << error << "\n";
            return 2;
        }
        scripted = std::move(*events);
    }

    if (!options->contentDir.empty())
    {
        // A folder that is not there is a mistyped flag, not content to work around.
        std::error_code ignored;
        if (!std::filesystem::is_directory(std::filesystem::path(options->contentDir) / "resources", ignored))
        {
            std::cerr << "zintar2: --content " << options->contentDir
                      << (std::filesystem::is_directory(options->contentDir, ignored)
                              ? ": not a content folder (it has no resources folder)\n"
                              : ": no such folder\n");
            return 2;
        }
        Engine::Resources::SetContentDirectory(options->contentDir);
    }
    if (!options->dataDir.empty())
        Engine::UserFolders::SetOverride(options->dataDir);
    if (options->developerMode)
        Brindell::DebugTools::DeveloperMode::SetOn(*options->developerMode);
    Brindell::Zintar2::Definitions::GameContentTypes::RegisterAll();
    Brindell::Zintar2::Settings::GameLanguageProvider::Register();

    // A level that is not there is refused before any window opens. With none asked for, the content is
    // read once the window is open: opening it may start the desktop's session bus, which forks, and a
    // child forked while another thread holds a lock (the allocator's, the log's) waits on it for ever.
    // So no other thread may run until the window is open.
    const auto findLevel = [](const std::string& _levelId)
    {
        std::string problem;
        return Brindell::Zintar2::App::GameScene::FindLevel(_levelId, problem) == nullptr ? problem
                                                                                          : std::string();
    };
    if (!options->levelId.empty())
    {
        error = findLevel(options->levelId);
        if (!error.empty())
        {
            std::cerr << "zintar2: " << error << "\n";
            return 1;
        }
    }

    std::unique_ptr<Engine::Backend> backend;
    if (options->headless)
        backend = std::make_unique<Engine::HeadlessBackend>();
    else
        backend = std::make_unique<Engine::SdlBackend>();
    // A run on a stepped clock (always so headless) is a replay: it asks nothing of the network, so that
    // the server's date never makes two runs differ, and its effects draw from one fixed seed.
    if (options->headless || options->steppedClock)
    {
        Engine::Device::OverrideInternetReachability(Engine::NetworkReachability::NotReachable);
        Engine::Random::Seed(REPLAY_EFFECTS_SEED);
    }
    Engine::Application application(std::move(backend));
    Engine::BackendSettings settings;
    settings.width = options->width;
    settings.height = options->height;
    settings.fullscreen = options->fullscreen;
    settings.steppedClock = options->steppedClock;
    // A replay or an auto-played run is left to itself: another window taking the focus must not pause
    // it for good (a script's focus lines still reach it).
    settings.followsWindowFocus = !options->steppedClock && !options->autoplay;
    if (!application.Start(settings))
    {
        const std::string failure = application.GetBackend().OpenFailure();
        std::cerr << "zintar2: no window could be opened: "
                  << (failure.empty() ? std::string("the platform refused it") : failure) << "\n";
        return 1;
    }
    // The window's first frame is the loading screen's backdrop, at once: the content, the language and
    // the fonts (tens of milliseconds) are read behind it, and the loading screen's texts come with them.
    std::unique_ptr<Engine::Renderer> renderer = Engine::Renderer::Create(application.GetBackend());
    Zintar2Game::FrameTimeRecorder frameTimes(application);
    if (!options->headless)
    {
        const double drawStart = application.GetBackend().NowSeconds();
        const Engine::ScreenInfo screen = application.GetBackend().Screen();
        Brindell::Zintar2::App::BootScene::DrawBackdrop(*renderer, screen.width, screen.height);
        application.GetBackend().Present();
        application.OnFramePresented.Raise(application.GetBackend().NowSeconds() - drawStart);
    }
    const std::string nothingToPlay = options->levelId.empty() ? findLevel(std::string()) : std::string();

    // Before the first scene, once the device can tell the player's language: the frame rate, the
    // probe addresses, and the fonts and text options of that language.
    Brindell::Zintar2::Settings::GlobalSettings::GlobalInitialize(true);

    // Scripted events reach the game at the start of the first frame at or after their time, counted
    // from the moment the first screen shows, through the same path as the backend's own.
    std::size_t nextScripted = 0;
    application.AddFrameCallback(
        Engine::FrameStage::Input,
        [&]
        {
            const auto* root = Brindell::Zintar2::App::RootManager::Instance();
            if (root != nullptr && !root->FirstScreenTime())
                return;
            const double start = root != nullptr ? *root->FirstScreenTime() : 0.0;
            while (nextScripted < scripted.size() &&
                   scripted[nextScripted].time <= Engine::Time::unscaledTime - start + 1e-9)
            {
                // A script counts Y from the window's top, as a screenshot
                // does; the game's pointer counts it from the bottom.
                Engine::InputEvent event = scripted[nextScripted++];
                if (event.type == Engine::InputEventType::PointerDown ||
                    event.type == Engine::InputEventType::PointerMove ||
                    event.type == Engine::InputEventType::PointerUp)
                {
                    event.y = static_cast<float>(application.GetBackend().Screen().height) - event.y;
                }
                application.HandleInput(event);
            }
        });

    // Pictures at the window's density, and the glyphs that every label may show inline.
    Engine::UI::SpriteLibrary::SetPixelScale(static_cast<float>(application.GetBackend().Screen().height) /
                                             720.0f);
    Brindell::Zintar2::App::GameSprites::InstallRichTextSprites();
    // What each frame draws: the scenes add their passes, the interface goes over them.
    Engine::RenderPipeline pipeline;
    // The sound device, made before the scenes so that it outlives their voices; a headless run mixes in
    // step with its stepped clock.
    Engine::AudioSystem audio(&application);
    // Made after the renderer so that the scenes' objects are destroyed while it still exists; ended
    // by hand before the interface goes, so that the scenes' objects let go of their canvases first.
    std::optional<Engine::FrameLoop> frameLoop(std::in_place, application);
    // The interface over the scenes: canvases, pointer and keyboard input, gestures.
    Engine::UI::UISystem interfaceSystem(application);
    interfaceSystem.Events().AddInputModule<Brindell::UI::EventSystems::AdvancedStandaloneInputModule>();
    pipeline.AddOverlayPass(0, [&](Engine::Renderer& _renderer) { interfaceSystem.Paint(_renderer); });
    using Brindell::Zintar2::App::NoticeScreen;
    const auto notice = [&](std::string_view _title, std::string_view _text, std::string _terminal)
    {
        NoticeScreen::Show(application, *renderer, interfaceSystem,
                           {_title, _text, std::move(_terminal), !options->headless, options->frames,
                            options->screenshotFile});
    };
    // One running game per data folder: a second copy says so and leaves the profile alone.
    std::string holder;
    const auto instanceLock = Engine::InstanceLock::TryAcquire(Engine::UserFolders::DataDirectory(), holder);
    if (instanceLock == nullptr)
    {
        notice(NoticeScreen::ALREADY_RUNNING_TITLE, NoticeScreen::ALREADY_RUNNING_TEXT,
               "another copy of the game (" + (holder.empty() ? std::string("process unknown") : holder) +
                   ") is running with the data folder " + Engine::UserFolders::DataDirectory().string() +
                   "; close it first");
        return 3;
    }
    if (!nothingToPlay.empty())
    {
        notice(NoticeScreen::NOTHING_TO_PLAY_TITLE, NoticeScreen::NOTHING_TO_PLAY_TEXT, nothingToPlay);
        return 1;
    }

    // The boot scene opens on the loading screen and loads the game scene behind it.
    Engine::SceneManager& scenes = frameLoop->GetScenes();
    Brindell::Zintar2::App::BootScene::Register(scenes);
    // The sound is opened and decoded behind the loading screen, kept across scene loads, and every shader
    // program is built there, so that no frame of play or menu builds one at its first draw (one step: the
    // load takes no frame more); the game starts in play.
    std::vector<Engine::SceneLoadStep> preparation = {
        {"sound and shaders", 4.0f,
         [&]
         {
             audio.Open({.steppedClock = options->headless || options->steppedClock});
             Brindell::Zintar2::App::AudioBuilder::Build(Brindell::Zintar2::App::AudioConfiguration::Load(),
                                                         Brindell::Zintar2::App::Ambiance::Game);
             Brindell::Zintar2::App::ProgramPreparation::Run(*renderer);
             // From here on a program built at its first draw is logged: the preparation missed it.
             renderer->EndPreparation();
         }}};
    Brindell::Zintar2::App::GameScene::Register(scenes,
                                                {options->levelId, options->seed, &std::cout, options->screen,
                                                 options->autoplay, std::move(preparation)});
    scenes.LoadSceneAdditive(Brindell::Zintar2::App::BootScene::NAME);
    // The profile, once the boot scene exists: loaded or started, then saved every 10 s and on quit.
    Brindell::Zintar2::SaveSystem::PlayerStateManager::Init();
    // What is wrong while it is wrong (content that could not be read, progress that cannot be saved).
    Brindell::Zintar2::App::StatusBanner::Build(interfaceSystem);

    application.AddFrameCallback(Engine::FrameStage::Render,
                                 [&]
                                 {
                                     const Engine::ScreenInfo screen = application.GetBackend().Screen();
                                     pipeline.Render(*renderer, screen.width, screen.height);
                                 });
    frameLoop->GetScenes().OnFixedStep.Subscribe([&] { interfaceSystem.RunFixedStep(); });
    bool screenshotFailed = false;
    application.AddFrameCallback(
        Engine::FrameStage::EndOfFrame,
        [&]
        {
            renderer->EndFrame();
            const bool lastFrame = options->frames >= 0 && Engine::Time::frameCount >= options->frames;
            if (!options->screenshotFile.empty() && (lastFrame || application.IsQuitRequested()))
                screenshotFailed = !renderer->SaveScreenshot(options->screenshotFile);
        });

    if (options->frames >= 0)
    {
        application.RunFrames(options->frames);
        // Frames that ran out end the game as a quit does.
        application.QuitNow();
    }
    else
        application.Run();
    // Whatever the game changed and did not save yet is kept when it quits.
    Brindell::Zintar2::SaveSystem::PlayerStateManager::Save(false);
    Brindell::Zintar2::SaveSystem::PlayerStateManager::Shutdown();
    Engine::PlayerPrefs::Save();
    frameLoop.reset();
    return screenshotFailed ? 1 : 0;
}
