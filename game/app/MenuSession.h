// The game scene with the main menu: the menu and its carousels, the play manager that plays the chosen
// level in the selected cube's place, the star bar and the first-run tutorial, the touch surface that
// sends swipes, drags and taps to the menu or to play, the keys, and the drawing of the scene through
// the menu's travelling camera, with the end-of-level screens over it. A level asked for on the command
// line is played through it too, as if the player had chosen it. It says what happens on its output
// stream so that unattended runs can be checked.
#pragma once

#include "brindell/UI/Runtime/EventSystems/SwipeDirection.h"
#include "engine/core/Event.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Component.h"
#include "engine/ui/WorldLabelPainter.h"
#include "game/frontend/MainMenuBuilder.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <ostream>

namespace Engine
{
class Renderer;
struct InputEvent;
} // namespace Engine
namespace Engine::UI
{
class Canvas;
}
namespace Brindell::Zintar2::Definitions
{
class LevelDefinition;
}
namespace Brindell::Zintar2::Game
{
class GameManager;
class StarStepCounter;
} // namespace Brindell::Zintar2::Game
namespace Brindell::Zintar2::FrontEnd
{
class DailyRewardManager;
class LevelViz;
class LevelsManager;
} // namespace Brindell::Zintar2::FrontEnd

namespace Brindell::Zintar2::App
{

class MenuSession : public Engine::Component
{
  public:
    // Opens the settings screen over the menu (set before Init).
    std::function<void()> openSettings;

    void Init(std::ostream& _out, bool _autoplay);
    // Plays _level as if the player had chosen it in its carousel: the menu goes straight to the level's
    // section with its cube in front, then into play (after the first-run tutorial, as always), and the
    // end of the level leads back into the menu. Its rooms come from _seed when one is given. It starts
    // once the carousels are built.
    void PlayLevel(const Definitions::LevelDefinition& _level, std::optional<int> _seed);
    // Opens the daily gift, whether one is due or not (its grant still asks the profile).
    void ShowDailyGift();
    const FrontEnd::MainMenuBuilder::Menu& Menu() const { return menu; }
    Game::GameManager* GetGameManager() const { return gameManager; }
    void Draw(Engine::Renderer& _renderer);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // The way of PlayLevel into play, a step a frame: the level's section and row, its cube in front,
    // then the play area.
    enum class Entry
    {
        None,
        Waiting,
        Selecting,
    };

    void BuildPlay();
    void EnterChosenLevel();
    // The first steps of PlayLevel, once the carousels are built: false when no carousel shows the level.
    bool StartEntry();
    // The carousel that shows _level (the daily one for a daily or weekly level) and the level's cube.
    FrontEnd::LevelsManager* CarouselOf(const Definitions::LevelDefinition& _level) const;
    static FrontEnd::LevelViz* CubeOf(const FrontEnd::LevelsManager& _carousel,
                                      const Definitions::LevelDefinition& _level);
    // For a daily or weekly level: the day's copy that is played, its date, modifiers and stars.
    void DescribeDated(const Definitions::LevelDefinition& _played) const;
    // What play does that no event says: a death, a continue, the time boost.
    void ReportPlay();
    void OnSwipe(UI::EventSystems::SwipeDirection _direction, bool _fromKeyboard);
    void OnDrag(bool _released, glm::vec2 _delta, glm::vec2 _speed, float _friction);
    void OnKey(const Engine::InputEvent& _event);
    bool InputEnabled() const;
    // Whether a screen over the blurred menu is open (it handles its keys itself).
    static bool ScreenOverMenu();
    // Scene units per screen pixel at the carousel's depth.
    float WorldPerPixel() const;
    glm::vec2 PlayerOnScreen() const;

    std::ostream* out = nullptr;
    FrontEnd::MainMenuBuilder::Menu menu;
    Game::GameManager* gameManager = nullptr;
    Engine::GameObject* rewardsHost = nullptr;
    FrontEnd::DailyRewardManager* dailyGift = nullptr;
    Game::StarStepCounter* stepCounter = nullptr;
    Engine::UI::Canvas* surface = nullptr;
    Engine::UI::Canvas* hud = nullptr;
    Engine::UI::Canvas* screens = nullptr;
    Engine::UI::Canvas* results = nullptr;
    Engine::UI::Canvas* rewards = nullptr;
    Engine::UI::WorldLabelPainter labels;
    Engine::SubscriptionId inputCallback = 0;
    Engine::SubscriptionId popupSubscription = 0;
    Engine::RenderPipeline::PassId worldPass = 0;
    const Definitions::LevelDefinition* chosenLevel = nullptr;
    FrontEnd::LevelsManager* chosenCarousel = nullptr;
    FrontEnd::LevelViz* chosenCube = nullptr;
    Entry entry = Entry::None;
    // The menu's daily gift waits while the chosen level is on its way into play.
    std::function<void()> heldGift;
    // The chosen cube is on its way to the front.
    bool cubeMoving = false;
    bool cubeAsked = false;
    // A first run goes from the landing into the tutorial, as a new player does, with the chosen cube
    // selected for the level that follows it.
    bool fromLanding = false;
    int entryFrames = 0;
    bool wasGameOver = false;
    bool wasBoosted = false;
    // The tutorial's victory stops play until the chosen level's first room opens: no death.
    bool handingOver = false;
};

} // namespace Brindell::Zintar2::App
