/*
 * Drives a stack of collection rows as if it were one list, by passing scrolling, boundaries and
 * targeting to the row in front. Definitions gathered by AddCollection become rows in
 * GenerateItems, and each row's selection event then runs this carousel's own selection sequence.
 * ValidateItem acts on the collectible in front through the player's profile: an owned one is
 * enabled, another goes to Purchase. Listeners to OnCurrentCollectibleStatusChanged hear only of
 * changes the profile accepted.
 */
#include "game/frontend/collections/CollectionsManager.h"

#include "engine/core/Log.h"
#include "game/app/AchievementsHelpers.h"
#include "game/app/AudioManager.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/levels/settings/AchievementKey.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"
#include "game/profile/analytics/AnalyticsParameter.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// The row a collection instantiates: the template its collectionPrefab names, the standard row (the
// carousel of its items, COLLECTION_ROW) for an empty field.
CollectionViz* InstantiateRow(const Definitions::CollectionDefinition& _collection, Engine::Transform& _rail)
{
    using Templates = Definitions::ViewTemplates<Definitions::CollectionDefinition>;
    const auto standard = [](const Definitions::CollectionDefinition&, Engine::Transform& _parent)
    {
        Engine::GameObject* object = Engine::GameObject::Create("CollectionViz", &_parent.GetGameObject());
        object->AddComponent<CollectionViz>();
        return object;
    };
    // Registration happens on first use and only where the name is still free, so a template
    // registered earlier under either name stays in force.
    if (!Templates::Has(""))
        Templates::Register("", standard);
    if (!Templates::Has(CollectionsManager::COLLECTION_ROW))
        Templates::Register(CollectionsManager::COLLECTION_ROW, standard);
    Engine::GameObject* made = _collection.InstantiateCollection(_rail);
    if (made == nullptr)
        return nullptr;
    // A template may build some other object; without a CollectionViz on it the object is
    // destroyed, so that it does not linger in the scene.
    if (auto* row = made->GetComponent<CollectionViz>())
        return row;
    Engine::Log::Error("CollectionsManager: the view template of " + _collection.Id() +
                       " built no collection row");
    Engine::Object::Destroy(made);
    return nullptr;
}
} // namespace

void CollectionsManager::Awake()
{
    if (instance != nullptr && instance != this)
        Engine::Log::Error("Can't have multiple instances of CollectionsManager");
    // The newest manager takes over Instance() even after the error above. OnDestroy therefore
    // clears the pointer only when it still refers to the object going away.
    instance = this;
}

void CollectionsManager::OnDestroy()
{
    // GenerateItems adds one subscription per row in the same order, so index i pairs the two
    // lists. The handlers capture this and must not outlive it; the loop needs items, so it runs
    // ahead of the base's teardown.
    for (std::size_t i = 0; i < items.size() && i < rowSubscriptions.size(); ++i)
        items[i]->OnItemSelected.Unsubscribe(rowSubscriptions[i]);
    rowSubscriptions.clear();
    OnCurrentCollectibleStatusChanged.Clear();
    if (instance == this)
        instance = nullptr;
    ListItemViz::OnDestroy();
}

void CollectionsManager::AddCollection(const Definitions::CollectionDefinition* _collection)
{
    if (_collection != nullptr)
        collectionDefinitions.push_back(_collection);
}

void CollectionsManager::GenerateItems()
{
    Engine::Transform& rail = ItemsContainer();
    // Advances only for rows really built, so a failed template leaves no empty place: rows stand
    // at z 0, -40 and -80.
    int position = 0;
    for (const Definitions::CollectionDefinition* collection : collectionDefinitions)
    {
        if (collection == nullptr)
            continue;
        CollectionViz* row = InstantiateRow(*collection, rail);
        if (row == nullptr)
            continue;
        row->GetTransform().SetLocalPosition(
            glm::vec3(0.0f, 0.0f, -COLLECTION_ROW_SPACING * static_cast<float>(position)));
        // Init has to come first, because the row's GenerateItems reads its definition and adds no
        // views without one.
        row->Init(collection);
        row->GenerateItems();
        AppendItem(*row);
        if (selectedItem == nullptr)
        {
            selectedItem = row;
            previouslySelectedItem = row;
        }
        rowSubscriptions.push_back(row->OnItemSelected.Subscribe([this] { RunSelectionSequence(); }));
        ++position;
    }
    ListItemViz::GenerateItems();
}

glm::vec3 CollectionsManager::StartBoundary() const
{
    return SelectedCollection() != nullptr ? SelectedCollection()->StartBoundary() : glm::vec3(0.0f);
}

glm::vec3 CollectionsManager::EndBoundary() const
{
    return SelectedCollection() != nullptr ? SelectedCollection()->EndBoundary() : glm::vec3(0.0f);
}

bool CollectionsManager::IsScrolling() const
{
    return SelectedCollection() != nullptr && SelectedCollection()->IsScrolling();
}

float CollectionsManager::AutoScrollSpeedAtStart() const
{
    return SelectedCollection() != nullptr ? SelectedCollection()->AutoScrollSpeedAtStart() : 0.0f;
}

bool CollectionsManager::HoveredItemChanged() const
{
    return SelectedCollection() != nullptr && SelectedCollection()->HoveredItemChanged();
}

unsigned CollectionsManager::TargetingCount() const
{
    return SelectedCollection() != nullptr ? SelectedCollection()->TargetingCount() : 0;
}

glm::vec3 CollectionsManager::Target(glm::vec3 _position)
{
    // The base is called but its result dropped: the answer is the front row's target for where
    // its own container stands now, not for _position. With no row, _position comes back
    // unchanged.
    ListItemViz::Target(_position);
    CollectionViz* row = SelectedCollection();
    return row != nullptr ? row->Target(row->ItemsContainer().GetLocalPosition()) : _position;
}

void CollectionsManager::AutoScroll(glm::vec2 _speed, float _friction)
{
    if (CollectionViz* row = SelectedCollection())
        row->AutoScroll(_speed, _friction);
}

void CollectionsManager::Scroll(glm::vec2 _delta)
{
    if (CollectionViz* row = SelectedCollection())
        row->Scroll(_delta);
}

void CollectionsManager::StopScroll()
{
    if (CollectionViz* row = SelectedCollection())
        row->StopScroll();
}

void CollectionsManager::GotoClickedItem()
{
    if (CollectionViz* row = SelectedCollection())
        row->GotoClickedItem();
}

// Rewrites the front row's friction before the base step runs, so a value set on that row
// elsewhere does not last. With a threshold of 0.5 and a screen width of 20, a fling that started
// at 12 gets 1, and one that started at 8 gets this manager's frictionTick.
void CollectionsManager::PerFrameStep()
{
    // A fast fling keeps its friction across the collectibles it passes; a slow one is braked at each.
    if (CollectionViz* row = SelectedCollection())
        row->frictionTick = row->AutoScrollSpeedAtStart() >= autoScrollSpeedThreshold * ScreenWidthSize()
                                ? 1.0f
                                : frictionTick;
    ListItemViz::PerFrameStep();
}

void CollectionsManager::ResetToEachUserSelectedItems()
{
    for (CollectionViz* row : items)
        row->GotoUserSelectedItem();
}

void CollectionsManager::ValidateItem()
{
    App::AbstractCollectible* collectible = SelectedCollectible();
    SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    const CollectionViz* row = SelectedCollection();
    if (collectible == nullptr || collectible->Definition() == nullptr || profile == nullptr ||
        row == nullptr || row->Definition() == nullptr)
        return;
    const std::string& id = collectible->Definition()->Id();
    // For an owned collectible, a result other than Ok ends here without an event, so listeners
    // are not told of a choice that was not made.
    if (profile->IsOwningCollectible(id))
    {
        if (profile->TrySetCollectibleEnabled(row->Definition()->Type(), id, true) ==
            SaveSystem::CollectibleActivationResult::Ok)
            OnCurrentCollectibleStatusChanged.Raise(collectible);
        return;
    }
    Purchase(*collectible);
}

void CollectionsManager::Purchase(App::AbstractCollectible& _collectible)
{
    // Relies on ValidateItem having checked the profile and the definition; neither is tested
    // again here.
    SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    const Definitions::CollectibleDefinition& definition = *_collectible.Definition();
    const int price = definition.DiamondsPrice();
    int balance = 0;
    if (!profile->TryAcquireCollectible(SaveSystem::AcquisitionMethod::Purchased, definition.Id(), price,
                                        balance))
        return;
    // The view is unlocked before the event is raised, so a listener that looks at it finds its
    // new state. A refused purchase has already returned by now.
    _collectible.Unlock();
    App::AudioManager::PlaySound(App::Sound::CubeUnlock);
    OnCurrentCollectibleStatusChanged.Raise(&_collectible);
    App::AnalyticsHelpers::LogEvent(App::AnalyticsEvent::DiamondPurchase,
                                    {App::AnalyticsParameter(App::AnalyticsParameter::Items, definition.Id()),
                                     App::AnalyticsParameter(App::AnalyticsParameter::Currency, "diamonds"),
                                     App::AnalyticsParameter(App::AnalyticsParameter::Value, price)});
    // Counted after the acquisition, so this purchase is included: with needed at 10, owning nine
    // and buying one reaches it. Because the test is >=, later character purchases ask for the
    // achievement again.
    std::int32_t needed = 0;
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    if (settings != nullptr &&
        settings->TryGetAchievementInt(App::AchievementKey::Unlock_10Characters, needed) &&
        definition.Type() == Definitions::CollectibleType::Character &&
        profile->GetOwnedCollectibleCount(Definitions::CollectibleType::Character) >= needed)
        App::AchievementsHelpers::UnlockAchievement(App::AchievementKey::Unlock_10Characters);
}

} // namespace Brindell::Zintar2::FrontEnd
