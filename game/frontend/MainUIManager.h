// Between the menu controller and the menu's buttons: it passes the section events on to the buttons,
// relays the tab bars' choices back, gives short operations on the main, ranking, retry and end-of-level
// buttons, shows the no-connection popup, and keeps the registry of theme colourisers.
#pragma once

#include "game/frontend/Section.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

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

class ButtonsManager;
class ICollectibleButtonState;
class LevelViz;
class ThemedColoriser;

class MainUIManager : public Engine::Component
{
  public:
    static MainUIManager* Instance() { return instance; }
    static bool HasInstance() { return instance != nullptr; }

    ButtonsManager* buttonsManager = nullptr;
    Engine::Event<const Collections::Definitions::GenericDefinition*> OnTracksButtonClicked;
    Engine::Event<const Collections::Definitions::GenericDefinition*> OnCollectionsButtonClicked;
    Engine::Event<> OnThemeShouldUpdate;

    void Init();
    void OnSectionLeftCallback(Section _previous, Section _next);
    void OnSectionEnteredCallback(Section _previous, Section _current);
    void OnSubSectionLeftCallback();
    void OnSubSectionEnteredCallback();
    void OnThemeShouldUpdateCallback();

    void HideMainButton(bool _instant);
    void ShowMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level);
    void OnScrollEnded(const ICollectibleButtonState* _collectible, const LevelViz* _level)
    {
        ShowMainButton(_collectible, _level);
    }
    void UpdateMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level);
    void OnScrollStarted();
    void HideRankingButton();
    void ShowRankingButton() {}
    void ShowRetryButton();
    void HideRetryButton();
    void ShowGameOverButtons();
    void HideGameOverButtons();
    void RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition* _track);

    // The popup saying that the daily levels need a connection; the callback runs once when it closes.
    static void ShowNoInternetConnectionPopup(std::function<void(bool)> _callback);

    static void RegisterColoriser(ThemedColoriser* _coloriser);
    static void UnRegisterColoriser(ThemedColoriser* _coloriser);
    const std::vector<ThemedColoriser*>& ThemedColorisers() const { return themedColorisers; }
    // Registers a coloriser that was enabled before the facade started (the start sweep of the scene).
    void AdoptColorisers(const std::vector<ThemedColoriser*>& _colorisers);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline MainUIManager* instance = nullptr;

    std::vector<ThemedColoriser*> themedColorisers;
    std::vector<Engine::SubscriptionId> coloriserSubscriptions;
    Engine::SubscriptionId tracksRelay = 0;
    Engine::SubscriptionId collectionsRelay = 0;
};

} // namespace Brindell::Zintar2::FrontEnd
