// The game scene with the main menu: the menu and its carousels, the play manager that plays the chosen
// level in the selected cube's place, the star bar and the first-run tutorial, the touch surface that
// sends swipes, drags and taps to the menu or to play, the keys, and the drawing of the scene through
// the menu's travelling camera, with the end-of-level screens over it. It says what happens on its output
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
namespace Brindell::Zintar2::Game
{
class GameManager;
class StarStepCounter;
} // namespace Brindell::Zintar2::Game

namespace Brindell::Zintar2::App
{

class MenuSession : public Engine::Component
{
  public:
    // Opens the settings screen over the menu (set before Init).
    std::function<void()> openSettings;

    void Init(std::ostream& _out, bool _autoplay);
    const FrontEnd::MainMenuBuilder::Menu& Menu() const { return menu; }
    Game::GameManager* GetGameManager() const { return gameManager; }
    void Draw(Engine::Renderer& _renderer);

  protected:
    void OnDestroy() override;

  private:
    void BuildPlay();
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
    Game::StarStepCounter* stepCounter = nullptr;
    Engine::UI::Canvas* surface = nullptr;
    Engine::UI::Canvas* hud = nullptr;
    Engine::UI::Canvas* screens = nullptr;
    Engine::UI::Canvas* results = nullptr;
    Engine::UI::Canvas* rewards = nullptr;
    Engine::UI::WorldLabelPainter labels;
    Engine::SubscriptionId inputCallback = 0;
    Engine::RenderPipeline::PassId worldPass = 0;
};

} // namespace Brindell::Zintar2::App
