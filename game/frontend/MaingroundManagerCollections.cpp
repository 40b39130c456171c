// The menu controller in the collections section: building the rows, switching the row in front, the
// rows' selection, hover and click, the arrow keys, and what follows a purchase or a choice.
#include "game/frontend/MaingroundManager.h"

#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/app/BackgroundManager.h"
#include "game/app/collectibles/AbstractCollectible.h"
#include "game/app/collectibles/CollectibleSelections.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/ContextualLabel.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/LinkedButtonsController.h"
#include "game/frontend/MainUIManager.h"
#include "game/frontend/MaingroundManagerRowSwitch.h"
#include "game/frontend/MovableControl.h"
#include "game/frontend/SectionExtensions.h"
#include "game/frontend/collections/CollectionsManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{

// Builds the collections carousel and wires it to the menu. The saved selections are repaired
// before a row is added, and the handlers are subscribed after GenerateItems, so an event raised
// while the items are built does not reach the menu. Without a collections manager nothing is
// built and the section's other methods return early.
void MaingroundManager::GenerateCollections()
{
    if (collectionsManager == nullptr)
        return;
    if (SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState())
        App::CollectibleSelections::Repair(*profile);
    for (const Definitions::CollectionDefinition* collection : CollectionDefinitions())
        collectionsManager->AddCollection(collection);
    collectionsManager->GenerateItems();
    CollectionsManager* carousel = collectionsManager;
    // Each subscription leaves its own undo in unsubscribers. The undo keeps a reference to the
    // event, not a copy, so the carousel must still exist when the undo runs.
    auto listen = [this](auto& _event, auto _handler)
    {
        const Engine::SubscriptionId id = _event.Subscribe(std::move(_handler));
        unsubscribers.push_back([&_event, id] { _event.Unsubscribe(id); });
    };
    listen(carousel->OnItemSelected, [this] { OnCollectionItemSelectedCallback(); });
    listen(carousel->OnItemHovered, [this] { OnCollectionsItemHoveredCallback(); });
    listen(carousel->OnItemClicked, [this] { OnCollectibleItemClickedCallback(); });
    // Out of the collections their views are not drawn: every row is switched off once a travel ends
    // elsewhere, and on again as the camera leaves for them.
    carousel->HideItems(false);
    listen(OnSectionEntered,
           [carousel](Section, Section _current)
           {
               if (_current != Section::collections)
                   carousel->HideItems(false);
           });
    listen(carousel->OnCurrentCollectibleStatusChanged, [this](App::AbstractCollectible* _collectible)
           { OnCurrentCollectibleStatusChangedCallback(_collectible); });
}

// Takes the section being left and the one being entered. The tests are independent: going from
// the collections to a level section both stops the scroll and hides the indicator, while going
// from the landing to the collections just shows the rows.
void MaingroundManager::CollectionsOnSectionChange(Section _previous, Section _next)
{
    if (collectionsManager == nullptr)
        return;
    if (SectionExtensions::ExIsLevelSection(_next))
    {
        // A scroll still coasting is stopped when the player leaves for the levels. Coming from
        // the landing, the rows are instead put back on the items the player has chosen.
        if (_previous == Section::collections)
            collectionsManager->StopScroll();
        else if (_previous == Section::landing)
            collectionsManager->ResetToEachUserSelectedItems();
    }
    if (_previous == Section::collections)
        collectionsManager->HideSelectionIndicator(false);
    // Undoes the HideItems made at start-up or on entering another section. It has to come at the
    // change of section, because OnSectionEntered is raised for the arrival and the rows must be
    // visible on the way.
    if (_next == Section::collections)
        collectionsManager->ShowItems();
}

// Null both without a carousel and without a selected row, so a caller comparing it with a
// definition must rule out null first.
const Definitions::CollectionDefinition* MaingroundManager::CollectionInFront() const
{
    const CollectionViz* row =
        collectionsManager != nullptr ? collectionsManager->SelectedCollection() : nullptr;
    return row != nullptr ? row->Definition() : nullptr;
}

// ---- The row in front ----

void MaingroundManager::GotoCollectionsSubSection(
    const Collections::Definitions::GenericDefinition* _definition, bool _instant, bool _updateTexts,
    std::function<void()> _endCallback)
{
    if (collectionsManager == nullptr)
        return;
    CollectionsManager* carousel = collectionsManager;
    // A definition of another kind is taken as none: the first row.
    const auto* collection = dynamic_cast<const Definitions::CollectionDefinition*>(_definition);
    // A caller that gives its own callback replaces this one, and then has to bring back the
    // label, the main button and the indicator itself.
    if (!_endCallback)
        _endCallback = [this] { OnCollectionItemSelectedCallback(); };
    // The row already in front returns without running _endCallback, so no caller may rely on the
    // callback for that case. A null collection skips this test and goes on to the first row.
    if (collection != nullptr && CollectionInFront() == collection)
        return;
    MoveRowToFront(*carousel, collection, _instant, _updateTexts, std::move(_endCallback), false);
}

void MaingroundManager::SwitchCollectionRow(int _direction)
{
    // A switch asked for during a travel or another switch is dropped, not queued.
    if (collectionsManager == nullptr || currentSection != Section::collections || inSubSectionTransition ||
        IsTravelling())
        return;
    CollectionViz* row = collectionsManager->GetItemRelativeToSelected(_direction);
    if (row == nullptr || row->Definition() == nullptr)
        return;
    // The button indicator is sent to the new row before the slide starts. The slide itself does
    // not touch it, so leaving this out would keep the old row's button marked.
    if (ButtonsManager* buttons = ButtonsManager::Instance();
        buttons != nullptr && buttons->collectionButtonsController)
        buttons->collectionButtonsController->RepositionSelectionIndicator(row->Definition(), false);
    GotoCollectionsSubSection(row->Definition(), false, true, nullptr);
}

// ---- Selection, hover and click ----

void MaingroundManager::UpdateCollectionsContextualText()
{
    if (contextualLabel == nullptr || collectionsManager == nullptr)
        return;
    const CollectionViz* row = collectionsManager->SelectedCollection();
    const App::AbstractCollectible* collectible = row != nullptr ? row->SelectedCollectible() : nullptr;
    if (row == nullptr)
        return;
    // A row with no selected collectible still gives its own definition to the label, with null
    // for the item.
    contextualLabel->SetDefinitions(row->Definition(),
                                    collectible != nullptr ? collectible->Definition() : nullptr,
                                    Section::collections, nullptr);
}

void MaingroundManager::OnCollectionItemSelectedCallback()
{
    // Selections are ignored when the section before was the landing, outside the collections, and
    // during a row switch, where the row in front is still changing.
    if (previousSection == Section::landing || currentSection != Section::collections ||
        inSubSectionTransition || collectionsManager == nullptr)
        return;
    UpdateCollectionsContextualText();
    if (contextualLabel != nullptr)
        contextualLabel->Show(Label::all);
    if (mainUIManager != nullptr)
        mainUIManager->ShowMainButton(collectionsManager->SelectedCollectible(), nullptr);
    // The indicator is shown first and then closed around the item. OnDrag opens it again when the
    // row next moves.
    collectionsManager->ShowSelectionIndicator();
    collectionsManager->CloseSelectionIndicator();
    App::AudioManager::PlaySound(App::Sound::ItemSelect);
}

// An item passing the front during a scroll changes the label's text and ticks. The main button
// waits for OnCollectionItemSelectedCallback.
void MaingroundManager::OnCollectionsItemHoveredCallback()
{
    if (previousSection == Section::landing)
        return;
    App::AudioManager::PlaySound(App::Sound::TickScrollCube);
    UpdateCollectionsContextualText();
}

void MaingroundManager::OnCollectibleItemClickedCallback()
{
    if (collectionsManager == nullptr)
        return;
    const App::AbstractCollectible* clicked = collectionsManager->ClickedCollectible();
    // A tap on the item already in front does nothing, so its label and main button are not hidden
    // for a move that would not happen.
    if (clicked == nullptr || clicked == collectionsManager->SelectedCollectible())
        return;
    DragStartEffects();
    App::AudioManager::PlaySound(App::Sound::TickScrollCube);
    collectionsManager->GotoClickedItem();
}

void MaingroundManager::OnCurrentCollectibleStatusChangedCallback(App::AbstractCollectible* _collectible)
{
    if (mainUIManager != nullptr)
    {
        // The button is hidden and shown again for this collectible, because a purchase or a
        // choice changes what it has to offer.
        mainUIManager->HideMainButton(true);
        mainUIManager->ShowMainButton(_collectible, nullptr);
    }
    if (moneyManager != nullptr)
        moneyManager->UpdateDisplayedBalance();
    const auto* background =
        _collectible != nullptr
            ? dynamic_cast<const Definitions::CollectibleBackgroundDefinition*>(_collectible->Definition())
            : nullptr;
    // The particles change just for a background that is now selected: one bought but not chosen
    // leaves them alone. A non-null background also proves that _collectible is not null.
    if (background != nullptr && _collectible->IsSelected() && backgroundManager != nullptr)
        backgroundManager->ChangeParticle(background);
}

void MaingroundManager::GotoCollectionItem(int _collectibleIndex)
{
    CollectionViz* row = collectionsManager != nullptr ? collectionsManager->SelectedCollection() : nullptr;
    // Raising Clicked on the collectible makes a call from code take the same route as a tap. An
    // index that gives no collectible is ignored.
    if (App::AbstractCollectible* collectible =
            row != nullptr ? row->AbstractCollectible(_collectibleIndex) : nullptr)
        collectible->Clicked(collectible);
}

// Finds the neighbour by position, not by index. From x = 2 with direction +1 and items at 0, 2,
// 3.5 and 5, the candidates are 3.5 and 5; the nearer wins and the row is sent a distance of 1.5.
void MaingroundManager::GotoNeighbourCollectible(int _direction)
{
    if (collectionsManager == nullptr || inSubSectionTransition || IsTravelling())
        return;
    CollectionViz* row = collectionsManager->SelectedCollection();
    const App::AbstractCollectible* selected = row != nullptr ? row->SelectedCollectible() : nullptr;
    if (row == nullptr || selected == nullptr || row->IsScrolling())
        return;
    const float from = selected->GetTransform().GetPosition().x;
    const App::AbstractCollectible* best = nullptr;
    float bestX = 0.0f;
    for (const App::AbstractCollectible* collectible : row->Items())
    {
        const float x = collectible->GetTransform().GetPosition().x;
        // The product is positive on the wanted side for either direction. The small margin leaves
        // out the selected item itself, whose difference is 0, and anything practically at the
        // same x.
        if ((x - from) * static_cast<float>(_direction) <= 1e-3f)
            continue;
        if (best == nullptr || std::abs(x - from) < std::abs(bestX - from))
        {
            best = collectible;
            bestX = x;
        }
    }
    if (best == nullptr)
        return;
    DragStartEffects();
    App::AudioManager::PlaySound(App::Sound::TickScrollCube);
    row->GotoDistance(bestX - from, 0.25f, nullptr);
}

} // namespace Brindell::Zintar2::FrontEnd
