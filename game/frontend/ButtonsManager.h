// The buttons of the menu and of the end-of-level screens: which panels show in which section, the one
// main button of the section relabelled for the level or collectible in front, the end-of-level buttons,
// the back button, the two tab bars and the registry of themed buttons.
#pragma once

#include "game/frontend/SectionControlLink.h"

#include "brindell/Platforms/Runtime/IAndroidBackButtonConsumer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI
{
class UIElement;
}
namespace Brindell::Zintar2::App
{
class NotificationBadge;
}
namespace Brindell::Collections::Definitions
{
class GenericDefinition;
}
namespace Brindell::Zintar2::Definitions
{
class TrackDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class ICollectibleButtonState;
class LevelViz;
class LinkedButtonsController;
class MainButton;
class MovableControl;
class ThemedButton;

class ButtonsManager : public Engine::Component, public Platforms::IAndroidBackButtonConsumer
{
  public:
    static ButtonsManager* Instance() { return instance; }
    static bool HasInstance() { return instance != nullptr; }

    static constexpr const char* FIRST_BUYABLE_HINT_KEY = "notifications.collections.newBuyable";
    static constexpr float FIRST_BUYABLE_HINT_DELAY = 0.25f;

    Engine::Event<const Collections::Definitions::GenericDefinition*> OnTracksButtonClicked;
    Engine::Event<const Collections::Definitions::GenericDefinition*> OnCollectionsButtonClicked;
    Engine::Event<> OnThemeShouldUpdate;

    std::vector<SectionControlLink> sectionControlLinks;
    LinkedButtonsController* trackButtonsController = nullptr;
    LinkedButtonsController* collectionButtonsController = nullptr;
    MainButton* mainButtonPlayControl = nullptr;
    MainButton* mainButtonCollectionControl = nullptr;
    MainButton* mainButtonDailyPlayControl = nullptr;
    MainButton* mainButtonNextControl = nullptr;
    MovableControl* collectionButton = nullptr;
    MovableControl* backButton = nullptr;
    MovableControl* inGameBackButton = nullptr;
    MovableControl* inDailyBackButton = nullptr;
    MovableControl* retryButton = nullptr;
    MovableControl* rankingButton = nullptr;
    // The badge of the results screen's collections button: how many collectibles the player can buy.
    App::NotificationBadge* inGameNotificationBadge = nullptr;
    Engine::UI::UIElement* achievementsButton = nullptr;
    // Whether the games service has the player signed in (never on this machine unless told).
    std::function<bool()> isAuthenticated;
    // Opens the games service's achievements screen.
    std::function<void()> showAchievements;

    static void RegisterButton(ThemedButton* _button);
    static void UnRegisterButton(ThemedButton* _button);
    const std::vector<ThemedButton*>& ThemedButtons() const { return themedButtons; }

    void Init();
    void OnSectionLeft(Section _previous, Section _next);
    void OnSectionEntered(Section _previous, Section _current);
    MainButton* CurrentMainButton() const { return mainButtonControl; }
    void ShowMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level);
    void HideMainButton(bool _instant);
    void UpdateMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level);
    void ClickMainButton();
    void ShowGameOverButtons();
    void HideGameOverButtons();
    void ShowRetryButton();
    void HideRetryButton();
    void HideRankingButton();
    // The ranking button is only ever hidden.
    void ShowRankingButton() {}
    void RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition* _track);
    void OnThemeShouldUpdateCallback() { OnThemeShouldUpdate.Raise(); }
    void PlaySound(const std::string& _name);
    void ShowAchievementsUI();
    bool HandleAndroidBackButtonPressed() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Once, the first time the results screen has something to buy: a tooltip on the collections
    // button's badge until that button is pressed.
    void ShowFirstBuyableHintIfNeeded();

    static inline ButtonsManager* instance = nullptr;

    std::vector<ThemedButton*> themedButtons;
    std::vector<Engine::SubscriptionId> themedSubscriptions;
    MainButton* mainButtonControl = nullptr;
    Engine::SubscriptionId trackSubscription = 0;
    Engine::SubscriptionId collectionSubscription = 0;
    bool mainWasShown = false;
    bool registeredAsConsumer = false;
};

} // namespace Brindell::Zintar2::FrontEnd
