// The collectible views put together in code, as their authored templates: a character standing on a
// small stand, a cube turned to show three faces, a background's particle on its card; each with a box the
// menu's taps hit, a touch flash, and a padlock with the price in diamonds while it is not owned. A look
// that cannot be found is logged and drawn as a magenta placeholder. Sizes are world units: collectibles
// stand about three units apart.
#pragma once

namespace Brindell::Zintar2::App
{

class CollectibleViewBuilder
{
  public:
    CollectibleViewBuilder() = delete;

    // The height at which the item's middle stands above the view's origin.
    static constexpr float ITEM_MIDDLE = 1.0f;

    // Registers the three templates of CollectibleTemplates.
    static void RegisterTemplates();
};

} // namespace Brindell::Zintar2::App
