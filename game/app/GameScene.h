// The game scene, scene 1 of the build, loaded behind the loading screen: this is the one place where
// its content is made: the main menu, from which play is reached, also for a level asked for on the
// command line.
#pragma once

#include "engine/scene/SceneLoadOperation.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine
namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}

namespace Brindell::Zintar2::App
{

class GameScene
{
  public:
    GameScene() = delete;

    static constexpr std::string_view NAME = "Game";

    // What the command line asks of the game scene.
    struct Options
    {
        // The level played at once, as if chosen in the menu; empty: the main menu's landing.
        std::string levelId;
        std::optional<int> seed;
        // Where the scene tells what happens in it ("play: room 3"), for unattended runs.
        std::ostream* out = nullptr;
        // A screen of the services to open over the first one ("settings", "credits", "rating"...).
        std::string screen;
        // The auto-player answers every room.
        bool autoplay = false;
        // The application's own work behind the loading screen (opening the sound device, decoding the
        // sounds), before the scene's.
        std::vector<Engine::SceneLoadStep> preparation;
    };

    // The level of that id, or the first level of the classic track without one; null, with _error set,
    // when there is none.
    static const Definitions::LevelDefinition* FindLevel(const std::string& _levelId, std::string& _error);

    // Registers the scene with its preparation steps; it must come right after the boot scene.
    static void Register(Engine::SceneManager& _scenes, Options _options);
    // The work done before the scene is built, one step a frame behind the loading screen.
    static std::vector<Engine::SceneLoadStep> Preparation();
    // Makes the scene's objects.
    static void Build(Engine::Scene& _scene, const Options& _options);
};

} // namespace Brindell::Zintar2::App
