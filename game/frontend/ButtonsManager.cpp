/*
 * Decides which menu and end-of-level controls are on screen as the player moves between sections.
 * Leaving a section hides what the next one does not share; entering one applies the whole link
 * table again and picks which main button the show, update, hide and click calls act on.
 * OnSectionLeft must run before OnSectionEntered, because it hides the old main button and
 * remembers whether the results screen's one was showing. Clicks from the two tab bars are passed
 * on as this class's own events, and themed buttons are recoloured through a shared event.
 */
#include "game/frontend/ButtonsManager.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "brindell/Platforms/Runtime/AndroidBackButtonManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/app/AudioManager.h"
#include "game/app/notifications/NotificationBadge.h"
#include "game/frontend/ICollectibleButtonState.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/LinkedButtonsController.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/ThemedButton.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
bool Contains(const std::vector<Section>& _sections, Section _section)
{
    return std::find(_sections.begin(), _sections.end(), _section) != _sections.end();
}

// Controls are optional: the callers pass their fields without testing them, and an unset one is
// skipped here.
void ShowControl(MovableControl* _control)
{
    if (_control != nullptr)
        _control->Show(0.0f, false);
}

void HideControl(MovableControl* _control)
{
    if (_control != nullptr)
        _control->Hide(0.0f, false);
}
} // namespace

// The manager that woke last becomes the instance that the static registration calls use. Its two
// themed lists start empty together because they are matched by index.
void ButtonsManager::Awake()
{
    instance = this;
    themedButtons.clear();
    themedSubscriptions.clear();
}

void ButtonsManager::OnDestroy()
{
    if (trackButtonsController != nullptr)
        trackButtonsController->OnButtonClicked.Unsubscribe(trackSubscription);
    if (collectionButtonsController != nullptr)
        collectionButtonsController->OnButtonClicked.Unsubscribe(collectionSubscription);
    // The back button manager was given a raw pointer to this object, so it has to be withdrawn
    // before the object goes.
    if (registeredAsConsumer)
        Platforms::AndroidBackButtonManager::UnregisterConsumer(this);
    for (std::size_t i = 0; i < themedButtons.size(); ++i)
        OnThemeShouldUpdate.Unsubscribe(themedSubscriptions[i]);
    themedButtons.clear();
    themedSubscriptions.clear();
    // If another manager has woken since, it is the instance now and must stay so.
    if (instance == this)
        instance = nullptr;
}

void ButtonsManager::Update()
{
    if (achievementsButton != nullptr)
    {
        // With no isAuthenticated function set, the player counts as signed out and the button is
        // hidden.
        const bool authenticated = isAuthenticated && isAuthenticated();
        // SetActive is called only on a change, not on every frame.
        if (achievementsButton->ActiveSelf() != authenticated)
            achievementsButton->SetActive(authenticated);
    }
}

// Registration without a live manager is dropped silently, so a button that registers before Awake
// gets no theme updates. A second registration of the same button is ignored, which keeps it to
// one subscription.
void ButtonsManager::RegisterButton(ThemedButton* _button)
{
    if (instance == nullptr || _button == nullptr)
        return;
    auto& buttons = instance->themedButtons;
    if (std::find(buttons.begin(), buttons.end(), _button) != buttons.end())
        return;
    // Both lists grow together: themedSubscriptions[i] belongs to themedButtons[i]. The
    // subscription captures the raw button pointer, so a button must unregister before it is
    // destroyed.
    buttons.push_back(_button);
    instance->themedSubscriptions.push_back(
        instance->OnThemeShouldUpdate.Subscribe([_button] { _button->RefreshColors(); }));
}

void ButtonsManager::UnRegisterButton(ThemedButton* _button)
{
    if (instance == nullptr)
        return;
    auto& buttons = instance->themedButtons;
    const auto found = std::find(buttons.begin(), buttons.end(), _button);
    if (found == buttons.end())
        return;
    // The index is taken before the erase, which invalidates the iterator, and then serves to
    // remove the matching subscription so that the two lists stay aligned.
    const auto index = static_cast<std::size_t>(found - buttons.begin());
    instance->OnThemeShouldUpdate.Unsubscribe(instance->themedSubscriptions[index]);
    buttons.erase(found);
    instance->themedSubscriptions.erase(instance->themedSubscriptions.begin() + static_cast<long>(index));
}

void ButtonsManager::Init()
{
    if (trackButtonsController != nullptr)
    {
        // Each controller is initialised before its clicks are listened to; the handler only
        // raises this class's own event with the same definition.
        trackButtonsController->Init();
        trackSubscription = trackButtonsController->OnButtonClicked.Subscribe(
            [this](const Collections::Definitions::GenericDefinition* _definition)
            { OnTracksButtonClicked.Raise(_definition); });
    }
    if (collectionButtonsController != nullptr)
    {
        collectionButtonsController->Init();
        collectionSubscription = collectionButtonsController->OnButtonClicked.Subscribe(
            [this](const Collections::Definitions::GenericDefinition* _definition)
            { OnCollectionsButtonClicked.Raise(_definition); });
    }
    // The flag keeps the back button registration to one, and tells OnDestroy whether there is
    // anything to undo.
    if (!registeredAsConsumer)
    {
        Platforms::AndroidBackButtonManager::RegisterConsumer(this);
        registeredAsConsumer = true;
    }
}

void ButtonsManager::OnSectionLeft(Section _previous, Section _next)
{
    // A control linked to both sections is left alone, so it does not slide out and in again. One
    // linked to levels and daily stays put when moving from levels to daily.
    for (const SectionControlLink& link : sectionControlLinks)
        if (Contains(link.section, _previous) && !Contains(link.section, _next))
            HideControl(link.control);
    if (_previous != Section::game)
        return;
    // This must be read before HideGameOverButtons hides the button. OnSectionEntered uses it to
    // bring the button back if the player returns from the collections to the results.
    if (_next == Section::collections)
        mainWasShown = mainButtonNextControl != nullptr && mainButtonNextControl->IsShown();
    HideGameOverButtons();
}

void ButtonsManager::OnSectionEntered(Section _previous, Section _current)
{
    // Every link is applied whatever the previous section was, so the result does not depend on
    // OnSectionLeft having hidden the right controls.
    for (const SectionControlLink& link : sectionControlLinks)
    {
        if (Contains(link.section, _current))
            ShowControl(link.control);
        else
            HideControl(link.control);
    }
    switch (_current)
    {
    case Section::levels:
        // Only the pointer changes here; the button itself appears when ShowMainButton is called.
        mainButtonControl = mainButtonPlayControl;
        if (_previous == Section::landing && trackButtonsController != nullptr)
            trackButtonsController->ResetIndicatorPosition();
        break;
    case Section::collections:
        mainButtonControl = mainButtonCollectionControl;
        if (collectionButtonsController != nullptr)
            collectionButtonsController->ResetIndicatorPosition();
        break;
    case Section::daily:
        mainButtonControl = mainButtonDailyPlayControl;
        break;
    case Section::game:
        mainButtonControl = mainButtonNextControl;
        if (_previous == Section::landing)
        {
            if (trackButtonsController != nullptr)
                trackButtonsController->ResetIndicatorPosition();
            if (collectionButtonsController != nullptr)
                collectionButtonsController->ResetIndicatorPosition();
        }
        // The results screen is restored only on the way back from the collections. This comes
        // after the link loop and after the main button has been switched, so that the loop cannot
        // hide these controls again and ShowMainButton acts on the results screen's button.
        if (_previous == Section::collections)
        {
            ShowGameOverButtons();
            // With neither a collectible nor a level passed, the button keeps the label and state
            // it had.
            if (mainWasShown)
                ShowMainButton(nullptr, nullptr);
        }
        // The memory serves one return only; a later entry to the game must not bring the button
        // up.
        mainWasShown = false;
        break;
    // These sections have no main button of their own, so mainButtonControl keeps pointing at the
    // previous section's.
    case Section::multiplayer:
    case Section::landing:
        break;
    }
}

void ButtonsManager::ShowMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level)
{
    // There is no current button until a section that has one is entered.
    if (mainButtonControl == nullptr)
        return;
    // The label is set before the button moves in, so the old text is not seen on the way.
    UpdateMainButton(_collectible, _level);
    mainButtonControl->Show(0.0f, false);
}

void ButtonsManager::HideMainButton(bool _instant)
{
    if (mainButtonControl != nullptr)
        mainButtonControl->Hide(0.0f, _instant);
}

// Sets the label and whether the button can be pressed from whichever argument is given. The two
// are tested separately, so if both are passed the level's result replaces the collectible's.
void ButtonsManager::UpdateMainButton(const ICollectibleButtonState* _collectible, const LevelViz* _level)
{
    MainButton* button = mainButtonControl;
    if (button == nullptr)
        return;
    auto relabel = [button](bool _interactable, const std::string& _key, std::vector<std::string> _values)
    {
        button->SetInteractable(_interactable);
        if (button->Label() != nullptr)
            button->Label()->UpdateKeyAndValues(_key, std::move(_values));
    };
    if (_collectible != nullptr)
    {
        // An item already in use has nothing left to do, so its button is shown but cannot be
        // pressed.
        if (_collectible->IsUnlocked() && _collectible->IsSelected())
            relabel(false, "collections.button.selected.label", {});
        else if (_collectible->IsUnlocked())
            relabel(true, "collections.button.select.label", {});
        else
        {
            const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
            // Without a profile the balance is zero, so only an item priced at zero can be
            // unlocked.
            const int balance = profile != nullptr ? profile->Diamonds : 0;
            // Having exactly the price is enough: with 100 diamonds an item at 100 can be pressed,
            // one at 101 cannot. The price is shown in both cases.
            relabel(balance >= _collectible->DiamondsPrice(), "collections.button.unlock.label",
                    {"COST", std::to_string(_collectible->DiamondsPrice())});
        }
    }
    if (_level != nullptr)
    {
        if (_level->IsUnlocked())
            relabel(true, "main.button.play.label", {});
        else
            relabel(false, "main.button.locked.label", {});
    }
    // Done last, after the button's interactable state has been set, and also when both arguments
    // are null.
    button->RefreshColors();
}

void ButtonsManager::ClickMainButton()
{
    if (mainButtonControl != nullptr)
        mainButtonControl->Click();
}

// The main button is not among these; it is shown separately through ShowMainButton, although
// HideGameOverButtons does hide it.
void ButtonsManager::ShowGameOverButtons()
{
    ShowFirstBuyableHintIfNeeded();
    ShowControl(collectionButton);
    ShowControl(inGameBackButton);
    ShowControl(retryButton);
}

void ButtonsManager::ShowFirstBuyableHintIfNeeded()
{
    const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    // The badge must count at least one item, and the profile must not yet record the hint as
    // seen. Showing the tooltip does not mark it, so it comes back at each results screen until
    // the button is pressed.
    if (profile == nullptr || profile->HasSeenFirstBuyable || inGameNotificationBadge == nullptr ||
        inGameNotificationBadge->NotificationsCount() <= 0)
        return;
    inGameNotificationBadge->RefreshContent();
    inGameNotificationBadge->ShowTooltip(FIRST_BUYABLE_HINT_KEY, FIRST_BUYABLE_HINT_DELAY);
    Engine::UI::Button* button = collectionButton != nullptr && collectionButton->panel != nullptr
                                     ? collectionButton->panel->GetComponent<Engine::UI::Button>()
                                     : nullptr;
    // With no button to press, the tooltip is shown but nothing here will hide it or mark it as
    // seen.
    if (button == nullptr)
        return;
    // Each showing listens once; the next press of the button answers them all and they go.
    auto subscription = std::make_shared<Engine::SubscriptionId>(0);
    *subscription = button->onClick.Subscribe(
        [button, subscription, life = Engine::ObjectRef<ButtonsManager>(this)]
        {
            // The id exists only once Subscribe has returned, after the handler was built, so the
            // two share it through a pointer.
            button->onClick.Unsubscribe(*subscription);
            // The profile is fetched again at the press instead of being kept from when the hint
            // was shown.
            if (SaveSystem::PlayerState* seen = SaveSystem::PlayerStateManager::PlayerState())
                seen->MarkFirstBuyableSeen();
            // The handler lives on the button and may run after this manager is gone, so the
            // reference is tested before the badge is touched.
            if (life && life->inGameNotificationBadge != nullptr)
                life->inGameNotificationBadge->HideTooltip();
        });
}

void ButtonsManager::HideGameOverButtons()
{
    HideControl(collectionButton);
    HideControl(inGameBackButton);
    // This hides whichever main button is current, so it has to run before OnSectionEntered
    // switches to the next section's.
    HideControl(mainButtonControl);
    HideControl(retryButton);
}

void ButtonsManager::ShowRetryButton()
{
    ShowControl(retryButton);
}

void ButtonsManager::HideRetryButton()
{
    HideControl(retryButton);
}

void ButtonsManager::HideRankingButton()
{
    HideControl(rankingButton);
}

void ButtonsManager::RefreshTrackButtonIndicatorPosition(const Definitions::TrackDefinition* _track)
{
    if (trackButtonsController != nullptr)
        trackButtonsController->RepositionSelectionIndicator(_track, false);
}

// Lets a sound be chosen by text. The match is exact, including case, and an unknown name plays
// nothing and logs a warning.
void ButtonsManager::PlaySound(const std::string& _name)
{
    static const std::array<std::pair<const char*, App::Sound>, 5> sounds = {{
        {"ClickDefaultButton", App::Sound::ClickDefaultButton},
        {"ClickMainButton", App::Sound::ClickMainButton},
        {"ItemSelect", App::Sound::ItemSelect},
        {"TickScrollCube", App::Sound::TickScrollCube},
        {"WhooshCamera", App::Sound::WhooshCamera},
    }};
    for (const auto& [name, sound] : sounds)
        if (_name == name)
        {
            App::AudioManager::PlaySound(sound);
            return;
        }
    Engine::Log::Warning("ButtonsManager.PlaySound: no sound named " + _name);
}

void ButtonsManager::ShowAchievementsUI()
{
    if (showAchievements)
        showAchievements();
}

// The first back button whose panel is active in the hierarchy decides the outcome; later ones are
// not tried even if it cannot be pressed. Returns true only when a click was raised.
bool ButtonsManager::HandleAndroidBackButtonPressed()
{
    for (MovableControl* candidate : {backButton, inGameBackButton, inDailyBackButton})
    {
        if (candidate == nullptr || candidate->panel == nullptr || !candidate->panel->ActiveInHierarchy())
            continue;
        auto* button = candidate->panel->GetComponent<Engine::UI::Button>();
        // A button hidden or still moving must not be pressed, so repeated back presses during a
        // transition raise no extra clicks.
        if (!candidate->IsShown() || candidate->IsAnimating() || button == nullptr)
            return false;
        button->onClick.Raise();
        return true;
    }
    return false;
}

} // namespace Brindell::Zintar2::FrontEnd
