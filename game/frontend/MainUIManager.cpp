/*
 * Stands between the menu and its ButtonsManager: section, scroll and game-over calls are passed
 * down to it, while its collection and track clicks come back up and are raised again as events of
 * this class. It also holds the register of ThemedColorisers, each subscribed to
 * OnThemeShouldUpdate, so that one raise re-applies the theme to them all. Awake must run before a
 * coloriser can register, and Init before clicks are relayed. With no ButtonsManager set, the
 * forwarding calls do nothing.
 */
#include "game/frontend/MainUIManager.h"

#include "brindell/I18n/Runtime/I18n.h"
#include "game/app/PopupManager.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/MenuFilters.h"
#include "game/frontend/ThemedColoriser.h"
#include "game/levels/definitions/TrackDefinition.h"

#include <algorithm>

namespace Brindell::Zintar2::FrontEnd
{

void MainUIManager::Awake()
{
    // Registration works through this pointer rather than through a given object, so the latest
    // manager to wake receives the colorisers.
    instance = this;
    // Colourisers enabled before the facade existed could not register: they come in through AdoptColorisers.
}

void MainUIManager::OnDestroy()
{
    // The stored pointer is compared before it is used, because the buttons may be gone first when
    // the menu is torn down. The null test matters too: two null pointers would compare equal.
    if (ButtonsManager::Instance() == buttonsManager && buttonsManager != nullptr)
    {
        buttonsManager->OnTracksButtonClicked.Unsubscribe(tracksRelay);
        buttonsManager->OnCollectionsButtonClicked.Unsubscribe(collectionsRelay);
    }
    for (Engine::SubscriptionId id : coloriserSubscriptions)
        OnThemeShouldUpdate.Unsubscribe(id);
    themedColorisers.clear();
    coloriserSubscriptions.clear();
    // A newer manager may have taken the pointer over in its own Awake; it must then stay. Once
    // null, late calls to UnRegisterColoriser return at once.
    if (instance == this)
        instance = nullptr;
}

// Handing over a coloriser that is already registered is harmless, as RegisterColoriser skips it.
void MainUIManager::AdoptColorisers(const std::vector<ThemedColoriser*>& _colorisers)
{
    for (ThemedColoriser* coloriser : _colorisers)
        RegisterColoriser(coloriser);
}

void MainUIManager::Init()
{
    if (buttonsManager == nullptr)
        return;
    buttonsManager->Init();
    // The relays capture this, so their ids are kept for OnDestroy to release. Call Init once
    // only: a second call would overwrite the ids and raise every click twice.
    collectionsRelay = buttonsManager->OnCollectionsButtonClicked.Subscribe(
        [this](const Collections::Definitions::GenericDefinition* _definition)
        { OnCollectionsButtonClicked.Raise(_definition); });
    tracksRelay = buttonsManager->OnTracksButtonClicked.Subscribe(
        [this](const Collections::Definitions::GenericDefinition* _definition)
        { OnTracksButtonClicked.Raise(_definition); });
}

void MainUIManager::OnSectionLeftCallback(Section _previous, Section _next)
{
    if (buttonsManager != nullptr)
        buttonsManager->OnSectionLeft(_previous, _next);
}

void MainUIManager::OnSectionEnteredCallback(Section _previous, Section _current)
{
    if (buttonsManager != nullptr)
        buttonsManager->OnSectionEntered(_previous, _current);
}

void MainUIManager::OnSubSectionLeftCallback()
{
    HideMainButton(false);
    HideRankingButton();
}

void MainUIManager::OnSubSectionEnteredCallback()
{
    if (buttonsManager != nullptr)
        buttonsManager->ShowMainButton(nullptr, nullptr);
}

void MainUIManager::OnThemeShouldUpdateCallback()
{
    // The buttons take the new theme first, then the registered colorisers follow through the
    // event.
    if (buttonsManager != nullptr)
        buttonsManager->OnThemeShouldUpdateCallback();
    OnThemeShouldUpdate.Raise();
}

void MainUIManager::HideMainButton(bool _instant)
{
    if (buttonsManager != nullptr)
        buttonsManager->HideMainButton(_instant);
}

void MainUIManager::ShowMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level)
{
    if (buttonsManager != nullptr)
        buttonsManager->ShowMainButton(_collectible, _level);
}

void MainUIManager::UpdateMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level)
{
    if (buttonsManager != nullptr)
        buttonsManager->UpdateMainButton(_collectible, _level);
}

void MainUIManager::OnScrollStarted()
{
    HideMainButton(false);
    HideRankingButton();
}

void MainUIManager::HideRankingButton()
{
    if (buttonsManager != nullptr)
        buttonsManager->HideRankingButton();
}

void MainUIManager::ShowRetryButton()
{
    if (buttonsManager != nullptr)
        buttonsManager->ShowRetryButton();
}

void MainUIManager::HideRetryButton()
{
    if (buttonsManager != nullptr)
        buttonsManager->HideRetryButton();
}

void MainUIManager::ShowGameOverButtons()
{
    if (buttonsManager != nullptr)
        buttonsManager->ShowGameOverButtons();
}

void MainUIManager::HideGameOverButtons()
{
    if (buttonsManager != nullptr)
        buttonsManager->HideGameOverButtons();
}

void MainUIManager::RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition* _track)
{
    if (buttonsManager != nullptr)
        buttonsManager->RefreshTrackButtonIndicatorPosition(_track);
}

void MainUIManager::ShowNoInternetConnectionPopup(std::function<void(bool)> _callback)
{
    // Handed over before Show, so it is in place however soon the popup closes. An empty callback
    // is not registered.
    if (_callback)
        App::PopupManager::OncePopupClosed(std::move(_callback));
    using Internationalization::I18n;
    App::PopupManager::Popup popup;
    popup.title = I18n::Tr("popup.internet.noconnection.title");
    popup.description = I18n::Tr("popup.internet.noconnection.message");
    popup.okLabel = I18n::Tr("popup.internet.noconnection.button.ok.label");
    popup.image = MenuFilters::SettingsSprite("noConnection");
    popup.pause = false;
    popup.withBlurredBackground = true;
    App::PopupManager::Show(std::move(popup));
}

void MainUIManager::RegisterColoriser(ThemedColoriser* _coloriser)
{
    // With no manager awake the request is dropped without notice; AdoptColorisers is the way in
    // for those colorisers.
    if (instance == nullptr || _coloriser == nullptr)
        return;
    auto& list = instance->themedColorisers;
    // A second entry would run AutoApply twice per theme change, and one unregistering would leave
    // the other behind.
    if (std::find(list.begin(), list.end(), _coloriser) != list.end())
        return;
    // Both lists grow together, so a coloriser and its subscription id share the same index. The
    // lambda holds a raw pointer: the coloriser must unregister before it is destroyed.
    list.push_back(_coloriser);
    instance->coloriserSubscriptions.push_back(
        instance->OnThemeShouldUpdate.Subscribe([_coloriser] { _coloriser->AutoApply(); }));
}

void MainUIManager::UnRegisterColoriser(ThemedColoriser* _coloriser)
{
    if (instance == nullptr)
        return;
    auto& list = instance->themedColorisers;
    const auto found = std::find(list.begin(), list.end(), _coloriser);
    if (found == list.end())
        return;
    // Taken before the erase, which invalidates the iterator. With colorisers A, B, C and ids 4,
    // 7, 9, removing B gives index 1: id 7 is unsubscribed, and A, C stay paired with 4, 9.
    const auto index = static_cast<std::size_t>(found - list.begin());
    instance->OnThemeShouldUpdate.Unsubscribe(instance->coloriserSubscriptions[index]);
    list.erase(found);
    instance->coloriserSubscriptions.erase(instance->coloriserSubscriptions.begin() +
                                           static_cast<long>(index));
}

} // namespace Brindell::Zintar2::FrontEnd
