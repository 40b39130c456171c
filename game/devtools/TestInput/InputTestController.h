// The keyboard controller of a test scene: B draws a new backdrop, the arrow keys swipe as a player
// would, I stops every character and R makes them run, N moves the level carousel on. Only the first of
// these rules whose key went down in a frame applies. Its scene references are found in the scene when
// not set.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Brindell::Zintar2::App
{
class BackgroundManager;
}
namespace Brindell::Zintar2::Game
{
class GameManager;
}

class InputTestController : public Engine::Component
{
  public:
    Brindell::Zintar2::App::BackgroundManager* backgroundManager = nullptr;
    Brindell::Zintar2::Game::GameManager* gameManager = nullptr;
    // The level carousel's next item; none in a scene without the level carousel.
    std::function<void()> levelManagerGotoNextItem;

  protected:
    void Update() override;
};
