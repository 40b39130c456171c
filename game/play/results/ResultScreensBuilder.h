// Builds the play screens' views on a canvas and hands them to the play manager: the in-game message
// panel, the twist buttons with their help text, the end-of-level banner, the game-over, victory and
// gold-cube screens, the unlock popup and the twist explanations.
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

class EndLevelTopPanelController;
class GameManager;
class GameOverManager;
class GameOverTitlePlacement;
class GoldCubeScreenManager;
class ModifierTutorialManager;
class StarStepCounter;
class VictoryManager;
namespace Unlock
{
class UnlockPopup;
}

struct ResultScreens
{
    GameOverManager* gameOver = nullptr;
    VictoryManager* victory = nullptr;
    GoldCubeScreenManager* goldCube = nullptr;
    Unlock::UnlockPopup* unlock = nullptr;
    EndLevelTopPanelController* banner = nullptr;
    // Told by the session where its camera sees the cube's sentence.
    GameOverTitlePlacement* gameOverTitle = nullptr;
    ModifierTutorialManager* twists = nullptr;
};

class ResultScreensBuilder
{
  public:
    ResultScreensBuilder() = delete;

    // Under _root (a canvas laid out in the screens' reference units), driven by components on new
    // objects under _host; the play manager gets every screen and the in-game interface.
    static ResultScreens Build(GameManager& _gameManager, Engine::UI::UIElement& _root,
                               Engine::GameObject& _host, StarStepCounter* _stepCounter);

    static void BuildInGameInterface(GameManager& _gameManager, Engine::UI::UIElement& _root);
    static void BuildDeathReason(GameManager& _gameManager, Engine::UI::UIElement& _root);
    static EndLevelTopPanelController* BuildBanner(Engine::UI::UIElement& _root, Engine::GameObject& _host,
                                                   StarStepCounter* _stepCounter);
    static GameOverManager* BuildGameOver(Engine::UI::UIElement& _root, Engine::GameObject& _host,
                                          EndLevelTopPanelController* _banner);
    static VictoryManager* BuildVictory(Engine::UI::UIElement& _root, Engine::GameObject& _host);
    static GoldCubeScreenManager* BuildGoldCube(Engine::UI::UIElement& _root, Engine::GameObject& _host);
    static Unlock::UnlockPopup* BuildUnlockPopup(Engine::UI::UIElement& _root, Engine::GameObject& _host);
    static ModifierTutorialManager* BuildTwistExplanations(Engine::UI::UIElement& _root,
                                                           Engine::GameObject& _host);
};

} // namespace Brindell::Zintar2::Game
