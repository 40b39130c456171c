// The keyboard controller of a test scene: B draws a new backdrop, the arrow keys swipe as a player
// would, I stops every character and R makes them run, N moves the level carousel on. Only the first of
// these rules whose key went down in a frame applies. Its scene references are found in the scene when
// not set.
#pragma once

#include "engine/scene/Component.h"

namespace Brindell::Zintar2::App
{
class BackgroundManager;
}
namespace Brindell::Zintar2::Game
{
class GameManager;
}
namespace Brindell::Zintar2::FrontEnd
{
class LevelsManager;
}

class InputTestController : public Engine::Component
{
  public:
    Brindell::Zintar2::App::BackgroundManager* backgroundManager = nullptr;
    Brindell::Zintar2::Game::GameManager* gameManager = nullptr;
    // The level select's carousel; none in a scene without the main menu.
    Brindell::Zintar2::FrontEnd::LevelsManager* levelManager = nullptr;

  protected:
    void Update() override;
};
