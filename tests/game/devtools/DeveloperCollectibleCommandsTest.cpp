// The developer menu's collectible commands on the main menu's collections: every collectible unlocked
// with its views, and the one in front given back or unlocked, the main button following.
#include "tests/game/frontend/MenuFixture.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/scene/GameObject.h"
#include "game/app/collectibles/AbstractCollectible.h"
#include "game/app/collectibles/CollectibleTemplates.h"
#include "game/devtools/DebugShortcuts/DeveloperMode.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/collections/CollectionsManager.h"

#include <gtest/gtest.h>

using Brindell::Zintar2::DevTools::ZT2DebugShortcuts;

namespace
{
// Builds the main menu over the "collections" content and puts the command component on an object
// of its own, so the tests call the commands directly rather than through the developer sheet.
class DeveloperCollectibleCommands : public ZtTest::MenuFixture
{
  protected:
    DeveloperCollectibleCommands() : MenuFixture("collections")
    {
        Brindell::DebugTools::DeveloperMode::SetOn(true);
        BuildMenu();
        developer = Engine::GameObject::Create("Developer")->AddComponent<ZT2DebugShortcuts>();
    }
    // The templates are static, so they are reset here to keep this content from reaching the next
    // test.
    ~DeveloperCollectibleCommands() override { Brindell::Zintar2::App::CollectibleTemplates::Reset(); }

    Brindell::Zintar2::FrontEnd::CollectionsManager& Carousel() { return *menu.collectionsManager; }
    // Dereferences the selection, so it may be called only once the collections show a collectible
    // in front.
    Brindell::Zintar2::App::AbstractCollectible& InFront() { return *Carousel().SelectedCollectible(); }
    // Compares the translation key and not the shown text, so the result does not depend on the
    // language.
    std::string MainLabel() const
    {
        return menu.buttonsManager->mainButtonCollectionControl->Label()->FullTranslationKey();
    }

    ZT2DebugShortcuts* developer = nullptr;
};
} // namespace

TEST_F(DeveloperCollectibleCommands, UnlockAllOwnsEveryCollectibleForNothingAndTakesEveryPadlock)
{
    OpenLevelSelect();
    Menu().GoToCollections();
    // Gives the change of section time to finish before the carousel is read.
    RunFrames(90);
    // A small balance that any charge for unlocking would change; it is compared again at the end.
    Profile().Diamonds = 5;
    developer->UnlockAllCollectibles();
    for (const auto* row : Carousel().Items())
        for (const auto* view : row->Items())
        {
            EXPECT_TRUE(Profile().IsOwningCollectible(view->Definition()->Id())) << view->Definition()->Id();
            EXPECT_EQ(view->LockObject(), nullptr) << view->Definition()->Id();
        }
    EXPECT_EQ(Profile().Diamonds, 5);
    // The collectible in front is the one in use, so the button says selected and not select.
    EXPECT_EQ(MainLabel(), "collections.button.selected.label");
}

TEST_F(DeveloperCollectibleCommands, ToggleGivesTheCollectibleInFrontBackOrUnlocksItOnlyInTheCollections)
{
    OpenLevelSelect();
    // Run from the level select first, where the command must leave the profile alone.
    developer->ToggleSelectedCollectible();
    EXPECT_FALSE(Profile().IsOwningCollectible("c1")) << "the level select has no collectible in front";

    Menu().GoToCollections();
    RunFrames(90);
    Menu().GotoCollectionItem(1);
    RunFrames(90);
    ASSERT_EQ(InFront().Definition()->Id(), "c1");
    developer->ToggleSelectedCollectible();
    EXPECT_TRUE(Profile().IsOwningCollectible("c1"));
    EXPECT_EQ(InFront().LockObject(), nullptr);
    // Unlocking does not select: c1 is now owned, but another character is still in use, so the
    // button offers to select it.
    EXPECT_EQ(MainLabel(), "collections.button.select.label");

    developer->ToggleSelectedCollectible();
    EXPECT_FALSE(Profile().IsOwningCollectible("c1"));
    // Giving the collectible back restores its padlock and the unlock label without rebuilding the
    // menu.
    EXPECT_NE(InFront().LockObject(), nullptr);
    EXPECT_EQ(MainLabel(), "collections.button.unlock.label");

    // The last character owned cannot be given back.
    Menu().GotoCollectionItem(0);
    RunFrames(90);
    developer->ToggleSelectedCollectible();
    EXPECT_TRUE(Profile().IsOwningCollectible("c0"));
    EXPECT_EQ(InFront().LockObject(), nullptr);
}
