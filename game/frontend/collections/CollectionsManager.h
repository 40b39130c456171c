// The collections section: one row of collectibles per collection (characters, backgrounds, cubes), the
// rows one behind the other along z and the camera facing one. Every drag, fling and tap goes to the row in
// front. Its main button buys the collectible in front with diamonds, or makes an owned one the one the
// game uses; a purchase does not choose the collectible, the next press does.
#pragma once

#include "game/frontend/ListItemViz.h"
#include "game/frontend/collections/CollectionViz.h"

#include "engine/core/Event.h"

#include <vector>

namespace Brindell::Zintar2::FrontEnd
{

class CollectionsManager
    : public ListItemViz<Definitions::CollectionDefinition, Definitions::CollectionDefinition, CollectionViz>
{
  public:
    // Rows stand this far apart along z.
    static constexpr float COLLECTION_ROW_SPACING = 40.0f;
    // The name of the standard collection row in a collection's template field.
    static constexpr const char* COLLECTION_ROW = "CollectionRow";

    static CollectionsManager* Instance() { return instance; }

    // The collectible in front was bought or became the one in use.
    Engine::Event<App::AbstractCollectible*> OnCurrentCollectibleStatusChanged;

    CollectionsManager() { listAxis = ListAxis::Z; }

    CollectionViz* SelectedCollection() const { return selectedItem; }
    App::AbstractCollectible* SelectedCollectible() const
    {
        return selectedItem != nullptr ? selectedItem->SelectedCollectible() : nullptr;
    }
    App::AbstractCollectible* ClickedCollectible() const
    {
        return selectedItem != nullptr ? selectedItem->ClickedCollectible() : nullptr;
    }
    const std::vector<const Definitions::CollectionDefinition*>& CollectionDefinitions() const
    {
        return collectionDefinitions;
    }

    void AddCollection(const Definitions::CollectionDefinition* _collection);
    void GenerateItems() override;

    // ---- The row in front answers ----

    glm::vec3 StartBoundary() const override;
    glm::vec3 EndBoundary() const override;
    bool IsScrolling() const override;
    float AutoScrollSpeedAtStart() const override;
    bool HoveredItemChanged() const override;
    unsigned TargetingCount() const override;
    glm::vec3 Target(glm::vec3 _position) override;
    void AutoScroll(glm::vec2 _speed, float _friction) override;
    void Scroll(glm::vec2 _delta) override;
    void StopScroll() override;
    void GotoClickedItem() override;

    // The main button: buy the collectible in front, or choose it when it is owned.
    void ValidateItem();
    // Every row comes back to the player's chosen collectible.
    void ResetToEachUserSelectedItems();

  protected:
    void Awake() override;
    void PerFrameStep() override;
    void OnDestroy() override;

  private:
    void Purchase(App::AbstractCollectible& _collectible);

    static inline CollectionsManager* instance = nullptr;

    std::vector<const Definitions::CollectionDefinition*> collectionDefinitions;
    std::vector<Engine::SubscriptionId> rowSubscriptions;
};

} // namespace Brindell::Zintar2::FrontEnd
