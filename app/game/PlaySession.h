// One level played on the playfield cube in the game's window (or headless): the cube, the swipes of
// the touch surface and the keys, the room loop from the first room to the level's end, and the
// drawing of the scene. It says what happens on its output stream so that unattended runs can be checked.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WorldLabelPainter.h"
#include "game/levels/Token.h"
#include "game/play/GameManager.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}
namespace Brindell::Zintar2::Game
{
class GameCube;
}

namespace Zintar2Game
{

class PlaySession
{
  public:
    PlaySession(Engine::Application& _application, Engine::UI::UISystem& _interface, std::ostream& _out);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // The level of that id, or the first level of the classic track without one; null, with _error set,
    // when there is none.
    static const Brindell::Zintar2::Definitions::LevelDefinition* FindLevel(const std::string& _levelId,
                                                                            std::string& _error);

    void Start(const Brindell::Zintar2::Definitions::LevelDefinition& _level, std::optional<int> _seed);
    // The scene through the playfield's camera, its labels over it.
    void Draw(Engine::Renderer& _renderer);
    const Engine::Camera& GetCamera() const { return camera; }

  private:
    enum class State
    {
        Idle,
        Playing,
        Moving,
        Dead,
        Rewinding,
        Won,
    };

    void Update();
    void OnSwipe(Brindell::UI::EventSystems::SwipeDirection _direction);
    void OnKey(const Engine::InputEvent& _event);
    void Answer(Brindell::Zintar2::Levels::Generation::Token _direction);
    bool ShowNextRoom();
    void EnterRoom();
    void Die();
    void Continue();
    void Win();

    Engine::Application& application;
    std::ostream& out;
    Brindell::Zintar2::Game::GameManager gameManager;
    Brindell::Zintar2::Game::GameCube* cube = nullptr;
    Engine::UI::Canvas* surface = nullptr;
    Engine::UI::UISystem& interfaceSystem;
    Engine::UI::WorldLabelPainter labels;
    Engine::Camera camera;
    const Brindell::Zintar2::Definitions::LevelDefinition* level = nullptr;
    std::optional<int> seed;
    State state = State::Idle;
    float elapsed = 0.0f;
    float deathTime = 0.0f;
    int passedRooms = 0;
    Engine::SubscriptionId updateCallback = 0;
    Engine::SubscriptionId inputCallback = 0;
    Engine::SubscriptionId rotationEnded = 0;
};

} // namespace Zintar2Game
