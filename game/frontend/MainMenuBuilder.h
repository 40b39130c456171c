// Puts the main menu together in code, as the game scene's authored menu: the places of the sections and
// their camera offsets, the level and daily carousels with their selection frames, the contextual label
// and the instruction panel that travel with the camera, the landing screen, the buttons and tab bar of
// every section, the world picker, and the controller that ties them together.
#pragma once

#include <functional>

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
namespace Brindell::Zintar2::App
{
class BackgroundManager;
}
namespace Brindell::Zintar2::Daily
{
class DailyLevelTimer;
}
namespace Brindell::Zintar2::PlayerStats
{
class PlayerStatsManager;
}

namespace Brindell::Zintar2::FrontEnd
{

class ButtonsManager;
class CollectionsManager;
class ContextualLabel;
class DailyLevelsManager;
class LandingManager;
class LevelsManager;
class MainUIManager;
class MaingroundManager;
class DailyRewardManager;
class EndOfLevelFlow;
class MoneyManager;
class MenuCamera;
class MovableControl;
class WorldsAccessManager;

class MainMenuBuilder
{
  public:
    MainMenuBuilder() = delete;

    // Where the sections stand in the scene.
    static constexpr float DAILY_HEIGHT = -30.0f;

    struct Menu
    {
        // Every object of the menu is below it: destroyed first, it lets go of the screens before they go.
        Engine::GameObject* root = nullptr;
        MaingroundManager* maingroundManager = nullptr;
        MainUIManager* mainUIManager = nullptr;
        ButtonsManager* buttonsManager = nullptr;
        LevelsManager* levelsManager = nullptr;
        DailyLevelsManager* dailyLevelsManager = nullptr;
        CollectionsManager* collectionsManager = nullptr;
        ContextualLabel* contextualLabel = nullptr;
        LandingManager* landingManager = nullptr;
        WorldsAccessManager* worldsAccessManager = nullptr;
        MenuCamera* camera = nullptr;
        App::BackgroundManager* backdrop = nullptr;
        EndOfLevelFlow* endOfLevelFlow = nullptr;
        MovableControl* homeCounterSlot = nullptr;
        // The daily section's countdown to the next daily or weekly level.
        Daily::DailyLevelTimer* dailyLevelTimer = nullptr;
        PlayerStats::PlayerStatsManager* statistics = nullptr;
        // The element over which screens of other parts (the statistics, the settings) are placed.
        Engine::UI::UIElement* overlayRoot = nullptr;
    };

    struct Hooks
    {
        // Opens the settings screen; the statistics screen (none: the menu's own).
        std::function<void()> openSettings;
        std::function<void()> openStatistics;
        // The diamonds screen and the daily gift the end of a level routes rewards to (each may be missing).
        MoneyManager* moneyManager = nullptr;
        DailyRewardManager* dailyGift = nullptr;
    };

    // The menu's objects in the active scene and its screens under _interfaceRoot (a whole canvas).
    static Menu Build(Game::GameManager* _gameManager, Engine::UI::UIElement& _interfaceRoot,
                      const Hooks& _hooks);
};

} // namespace Brindell::Zintar2::FrontEnd
