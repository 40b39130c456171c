// One collection of the collections section: its collectibles side by side on a rail, in the order of
// their index, the player's chosen one found among them and brought in front on request.
#pragma once

#include "game/app/collectibles/AbstractCollectible.h"
#include "game/frontend/ListItemViz.h"
#include "game/levels/definitions/CollectionDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

class CollectionViz : public ListItemViz<Definitions::CollectionDefinition,
                                         Definitions::CollectibleDefinition, App::AbstractCollectible>
{
  public:
    App::AbstractCollectible* SelectedCollectible() const { return selectedItem; }
    App::AbstractCollectible* ClickedCollectible() const { return clickedItem; }
    // The view of the player's enabled collectible of this collection's type; the first view when the
    // profile has none of them enabled.
    App::AbstractCollectible* UserSelectedCollectible() const;
    // The first view whose definition has that index; none when there is none.
    App::AbstractCollectible* AbstractCollectible(int _index) const;

    void GenerateItems() override;
    glm::vec3 EndBoundary() const override;
    void GotoClickedItem() override;
    void GotoUserSelectedItem();
    // Moves the rail so that the collectible comes in front: 0.25 s per spacing the tap is away.
    void GotoCollectible(const App::AbstractCollectible& _target);
    // How long the move to a collectible that far (Δ = x of the one in front − x of the target) takes.
    static float GotoDuration(float _delta, float _spacingX);
};

} // namespace Brindell::Zintar2::FrontEnd
