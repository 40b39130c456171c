// Puts the collections section into the main menu, as the game scene's authored menu has it: its place in
// the scene above the level select, the carousel of collection rows with its selection frame, the tab bar
// of the collections, the main button that buys or chooses, the back button, and the buttons that lead to
// the collections from the level select and from the end of a level.
#pragma once

#include "game/frontend/MainMenuBuilder.h"

namespace Brindell::Zintar2::FrontEnd
{

class CollectionsSectionBuilder
{
  public:
    CollectionsSectionBuilder() = delete;

    // Where the section stands in the scene.
    static constexpr float COLLECTIONS_HEIGHT = 30.0f;

    // Builds the section into the menu being put together: the menu's controller, buttons and screens
    // exist; _screens is the menu's canvas element and _buttonsHost the object its buttons live under.
    static CollectionsManager* Build(MainMenuBuilder::Menu& _menu, Engine::UI::UIElement& _screens,
                                     Engine::GameObject& _buttonsHost, const MainMenuBuilder::Hooks& _hooks);
};

} // namespace Brindell::Zintar2::FrontEnd
