/*
 * Lays one collection's collectibles out as views on a rail and turns the wish to see one of them
 * into a horizontal move. GenerateItems reads the definition, so it must be set by then; with
 * none, no view is added. It fills items and puts the first view in front, and the lookups and
 * moves work from that list and from selectedItem. The moves pass a signed x distance and a time
 * to GotoDistance.
 */
#include "game/frontend/collections/CollectionViz.h"

#include "engine/core/Log.h"
#include "game/app/collectibles/CollectibleTemplates.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <cmath>

namespace Brindell::Zintar2::FrontEnd
{

App::AbstractCollectible* CollectionViz::UserSelectedCollectible() const
{
    const SaveSystem::PlayerState* profile = SaveSystem::PlayerStateManager::PlayerState();
    const Definitions::CollectibleDefinition* enabled =
        profile != nullptr && Definition() != nullptr
            ? profile->GetSelectedCollectible<Definitions::CollectibleDefinition>(Definition()->Type())
            : nullptr;
    // Definitions are matched by address, so the profile has to return the very object the view
    // holds; an equal copy would fall through to the first view.
    for (App::AbstractCollectible* view : items)
        if (enabled != nullptr && view->Definition() == enabled)
            return view;
    return items.empty() ? nullptr : items.front();
}

App::AbstractCollectible* CollectionViz::AbstractCollectible(int _index) const
{
    for (App::AbstractCollectible* view : items)
        if (view->Definition() != nullptr && view->Definition()->Index() == _index)
            return view;
    return nullptr;
}

void CollectionViz::GenerateItems()
{
    if (Definition() != nullptr)
    {
        Engine::Transform& rail = ItemsContainer();
        const glm::vec3 spacing = Definition()->Spacing();
        // Counts views built, not definitions read, so a skipped collectible leaves no gap: with
        // an x spacing of 4, views stand at 0, 4 and 8 before their own offsets.
        int position = 0;
        for (const Definitions::CollectibleDefinition* collectible : Definition()->CollectibleDefinitions())
        {
            if (collectible == nullptr)
                continue;
            App::AbstractCollectible* view = App::CollectibleTemplates::Instantiate(*collectible, rail);
            if (view == nullptr)
            {
                Engine::Log::Error("CollectionViz.GenerateItems: the collectible " + collectible->Id() +
                                   " has no view of its kind; it is left out of " + Definition()->Id());
                continue;
            }
            Engine::Transform& place = view->GetTransform();
            place.SetLocalPosition(spacing * static_cast<float>(position) + collectible->Offset());
            place.SetLocalEulerAngles(collectible->Rotation());
            place.SetLocalScale(collectible->Scale());
            view->Init(collectible);
            AppendItem(*view);
            ++position;
        }
    }
    selectedItem = items.empty() ? nullptr : items.front();
    ListItemViz::GenerateItems();
}

glm::vec3 CollectionViz::EndBoundary() const
{
    const glm::vec3 spacing = Definition() != nullptr ? Definition()->Spacing() : glm::vec3(0.0f);
    return spacing * static_cast<float>(items.size());
}

float CollectionViz::GotoDuration(float _delta, float _spacingX)
{
    // Guards the division below. With a spacing of 4, a delta of -8 is two spacings and takes 0.5
    // s.
    if (_spacingX == 0.0f)
        return 0.25f;
    return std::abs(std::floor(_delta / _spacingX)) * 0.25f;
}

void CollectionViz::GotoCollectible(const App::AbstractCollectible& _target)
{
    if (selectedItem == nullptr)
        return;
    // Negated when passed on: with the front view at x 2 and the target at 10, delta is -8 and the
    // distance is +8.
    const float delta = selectedItem->GetTransform().GetPosition().x - _target.GetTransform().GetPosition().x;
    const float spacingX = Definition() != nullptr ? Definition()->Spacing().x : 0.0f;
    GotoDistance(-delta, GotoDuration(delta, spacingX), nullptr);
}

void CollectionViz::GotoClickedItem()
{
    if (clickedItem != nullptr)
        GotoCollectible(*clickedItem);
}

void CollectionViz::GotoUserSelectedItem()
{
    const App::AbstractCollectible* enabled = UserSelectedCollectible();
    if (selectedItem == nullptr || enabled == nullptr)
        return;
    // Takes one fixed time however far away the chosen view is, unlike GotoCollectible.
    const float delta =
        selectedItem->GetTransform().GetPosition().x - enabled->GetTransform().GetPosition().x;
    GotoDistance(-delta, 0.25f, nullptr);
}

} // namespace Brindell::Zintar2::FrontEnd
