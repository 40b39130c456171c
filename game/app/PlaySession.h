// One level played on the playfield cube in the game's window (or headless): the cube, the star bar,
// the play manager that runs the level on them, the touch surface with its swipes and double taps, the
// result screens, the diamonds and the end-of-level routing, and the drawing of the scene. It says what
// happens on its output stream so that unattended runs can be checked. It lives on an object of the game
// scene, and goes with it.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/backend/InputEvent.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldLabelPainter.h"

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
class GameManager;
class StarStepCounter;
} // namespace Brindell::Zintar2::Game

namespace Brindell::Zintar2::FrontEnd
{
class DailyRewardManager;
class EndOfLevelFlow;
class MoneyManager;
} // namespace Brindell::Zintar2::FrontEnd

namespace Brindell::Zintar2::App
{

class BackgroundManager;
class EndOfLevelMenuStandIn;

class PlaySession : public Engine::Component
{
  public:
    // The play surface and the star bar go on the running interface, the drawing of the cube into the
    // current render pipeline; what happens is told on _out.
    void Init(std::ostream& _out, bool _autoplay = false);

    // The level of that id, or the first level of the classic track without one; null, with _error set,
    // when there is none.
    static const Brindell::Zintar2::Definitions::LevelDefinition* FindLevel(const std::string& _levelId,
                                                                            std::string& _error);

    void Play(const Brindell::Zintar2::Definitions::LevelDefinition& _level, std::optional<int> _seed);
    // Opens the daily gift over play, whether one is due or not (its grant still asks the profile).
    void ShowDailyGift();
    // The scene through the playfield's camera, its labels over it.
    void Draw(Engine::Renderer& _renderer);
    const Engine::Camera& GetCamera() const { return camera; }

    PlaySession();
    ~PlaySession() override;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    void OnSwipe(Brindell::UI::EventSystems::SwipeDirection _direction);
    // The level to play for _level: itself, or for a daily or weekly level the copy of the day played.
    const Brindell::Zintar2::Definitions::LevelDefinition&
    DatedIfRecurrent(const Brindell::Zintar2::Definitions::LevelDefinition& _level);
    void OnKey(const Engine::InputEvent& _event);
    // Where the character is seen, in pixels from the bottom left.
    glm::vec2 PlayerOnScreen() const;

    std::ostream* out = nullptr;
    bool autoplay = false;
    Engine::UI::Canvas* surface = nullptr;
    Engine::UI::Canvas* hud = nullptr;
    Engine::UI::Canvas* backdrop = nullptr;
    Engine::UI::Canvas* screens = nullptr;
    Engine::UI::Canvas* rewards = nullptr;
    Engine::UI::WorldLabelPainter labels;
    Engine::Camera camera;
    Brindell::Zintar2::Game::GameManager* gameManager = nullptr;
    Brindell::Zintar2::Game::GameCube* cube = nullptr;
    Brindell::Zintar2::Game::StarStepCounter* stepCounter = nullptr;
    BackgroundManager* background = nullptr;
    Brindell::Zintar2::FrontEnd::MoneyManager* moneyManager = nullptr;
    Brindell::Zintar2::FrontEnd::DailyRewardManager* dailyGift = nullptr;
    Brindell::Zintar2::FrontEnd::EndOfLevelFlow* flow = nullptr;
    std::unique_ptr<EndOfLevelMenuStandIn> menu;
    std::optional<int> seed;
    // The daily or weekly level generated for the day, while it is played.
    std::unique_ptr<const Brindell::Zintar2::Definitions::LevelDefinition> datedLevel;
    bool wasGameOver = false;
    bool wasBoosted = false;
    bool handingOver = false;
    Engine::SubscriptionId inputCallback = 0;
    Engine::SubscriptionId popupSubscription = 0;
    Engine::RenderPipeline::PassId worldPass = 0;
};

} // namespace Brindell::Zintar2::App
