// Builds the first-run tutorial's scene beside a level's cube: the manager, three floating labels over
// the far side of the cube, and the two hands (drawn on the given interface, when there is one).
#pragma once

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class UIElement;
}
namespace Brindell::Zintar2::Game
{
class GameManager;
}

namespace Brindell::Zintar2::Tutorial
{

class TutorialManager;

class TutorialBuilder
{
  public:
    static constexpr int LABEL_COUNT = 3;

    static TutorialManager* Build(Game::GameManager& _gameManager, Engine::UI::UIElement* _interfaceRoot,
                                  Engine::GameObject* _parent = nullptr);
};

} // namespace Brindell::Zintar2::Tutorial
