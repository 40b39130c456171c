// The game's hidden developer menu: its commands on the profile, the levels, the collectibles, the save,
// the leaderboards and the remote parameters, shown as one panel of buttons on a blurred sheet. It is
// built only in developer mode; F1 opens and closes the sheet, the engine's chord switches the menu (and
// its show button) on and off, Escape closes the sheet. Its commands carry fixed English labels.
#pragma once

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "game/app/IKawaseBlurConsumer.h"
#include "game/devtools/DebugShortcuts/DebugShortcuts.h"

#include <optional>
#include <string>

namespace Engine
{
class GameObject;
namespace UI
{
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class UIElement;
class UISystem;
} // namespace UI
} // namespace Engine

namespace Brindell::Zintar2::Game
{
class GameManager;
}
namespace Brindell::Zintar2::FrontEnd
{
class LevelViz;
class LevelsManager;
class MoneyManager;
} // namespace Brindell::Zintar2::FrontEnd

namespace Brindell::Zintar2::DevTools
{

class FPSAndRAMCounterCanvas;

class ZT2DebugShortcuts : public DebugTools::DebugShortcuts,
                          public App::IKawaseBlurConsumer,
                          public Platforms::IAndroidBackButtonConsumer
{
  public:
    static constexpr const char* FORCED_ADS_PREFNAME = "forcedAds";
    // The leaderboard the leaderboard commands post to and read.
    static constexpr const char* TEST_LEADERBOARD_ID_ANDROID = "zintar2.developer.test.android";
    static constexpr const char* TEST_LEADERBOARD_ID = "zintar2.developer.test";
    // Over the game's screens, under the popup that its commands may show.
    static constexpr int SORTING_ORDER = 890;

    // The menu on its own object with its sheet on a canvas of the running interface, and the frame
    // rate and memory overlay beside it; null when developer mode is off (nothing is made).
    static ZT2DebugShortcuts* Build(Engine::UI::UISystem& _interface);

    // The live menu's sheet is open (keys and swipes behind it must wait).
    static bool IsSheetShown();

    // ---- The view (all optional) ----
    Engine::UI::CanvasGroup* mainContainer = nullptr;
    Engine::UI::UIElement* showShortcutsButton = nullptr;
    Engine::UI::UIElement* blurBackground = nullptr;
    Engine::UI::Image* colorBackground = nullptr;
    float alphaWithBlur = 0.5f;
    float alphaWithoutBlur = 0.85f;
    Engine::UI::Label* advertisingIdText = nullptr;
    Engine::UI::Label* firebaseGroupText = nullptr;
    Engine::UI::Label* forcedAdsText = nullptr;
    // Where the generated panel's buttons go, and its buttons in command order (for the arrow keys).
    Engine::UI::UIElement* commandsArea = nullptr;
    std::vector<Engine::UI::Button*> shortcutButtons;
    int buttonColumns = 3;
    // The canvas the view was built on; removed with the menu.
    Engine::UI::Canvas* canvas = nullptr;

    // ---- The scene it works on; found in the scene when not set ----
    Game::GameManager* gameManager = nullptr;
    // The level select's carousel (not the daily one).
    FrontEnd::LevelsManager* levelsManager = nullptr;
    FrontEnd::MoneyManager* moneyManager = nullptr;
    FPSAndRAMCounterCanvas* fpsAndRamCounter = nullptr;

    void HideShortcuts() override;
    void ShowShortcuts() override;
    void SetBlurContainerVisible(bool _visible) override;
    bool HandleAndroidBackButtonPressed() override;

    bool IsShown() const { return shown; }
    // The buttons of the generated panels, in command order.
    std::vector<Engine::UI::Button*> CollectedButtons() const;
    bool AdvertisingIdRequested() const { return advertisingIdRequested; }
    // The test leaderboard of this platform.
    static std::string TestLeaderboardId();
    static bool AreAdsForced();

    // ---- The commands, as their buttons run them ----
    void ToggleFpsAndRamCounter();
    void ResetDailyReward();
    void TriggerRatingPopup();
    static void ToggleForcedAds();
    void ToggleSelectedLevelLockStatus();
    void ToggleSelectedLevelGoldStatus();
    void UnlockAllLevels();
    void UnlockAllWorlds();
    void ShowCurrentLevelSeed();
    static void ToggleAutoplay();
    void UnlockAllCollectibles();
    void AddDiamonds(int _diamonds);
    void ToggleSelectedCollectible();
    static void ResetSaveAndQuit();
    static void PostLeaderboardScore();
    static void GetLeaderboardScore();
    static void DisableFirebaseGroup();
    static void SetFirebaseGroup(const std::string& _group);

  protected:
    void FillShortcutList() override;
    // A developer launch on a desktop counts as the development platforms (the group Other), as the
    // editor does; every other platform offers the commands of its own group.
    Platforms::PlatformGroup ShortcutPlatformGroup() const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PollKeys();
    // Rows of buttons across the commands area, the focused one ringed.
    void ArrangeButtons();
    void RefreshTexts();
    void RefreshShowButton();
    Game::GameManager* FindGameManager();
    FrontEnd::LevelsManager* FindLevelsManager();
    // The level in front of the level select, while the main menu shows it; none otherwise.
    FrontEnd::LevelViz* SelectedLevelInLevelsSection();
    static void RefreshMainButton(const FrontEnd::LevelViz* _level);
    FrontEnd::MoneyManager* FindMoneyManager();
    FPSAndRAMCounterCanvas* FindFpsAndRamCounter();

    static inline ZT2DebugShortcuts* liveMenu = nullptr;
    bool shown = false;
    bool advertisingIdRequested = false;
    Engine::SubscriptionId diamondsSubscription = 0;
};

} // namespace Brindell::Zintar2::DevTools
