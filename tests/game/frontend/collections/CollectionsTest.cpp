// The collections section on the real main menu, headless: three rows (ten characters and one whose figure
// is missing, two backgrounds, three cubes), the first of each owned from the start; buying, choosing,
// the main button's labels, the moves to a tapped collectible and what a bad profile or content falls
// back to.
#include "tests/game/frontend/MenuFixture.h"
#include "tests/support/LogCount.h"

#include "brindell/I18n/Runtime/UITranslate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "engine/ui/WorldLabelPainter.h"
#include "game/app/AudioManager.h"
#include "game/app/collectibles/AbstractCollectible.h"
#include "game/app/collectibles/CollectibleCharacter.h"
#include "game/app/collectibles/CollectibleCube.h"
#include "game/app/collectibles/CollectibleSelections.h"
#include "game/app/collectibles/CollectibleTemplates.h"
#include "game/app/notifications/NotificationBadge.h"
#include "game/frontend/ButtonsManager.h"
#include "game/frontend/MainButton.h"
#include "game/frontend/collections/CollectionViz.h"
#include "game/frontend/collections/CollectionsManager.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace
{
using Brindell::Zintar2::App::AbstractCollectible;
using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::CollectibleCharacter;
using Brindell::Zintar2::App::CollectibleCube;
using Brindell::Zintar2::App::Sound;
using Brindell::Zintar2::Definitions::CollectibleType;
using Brindell::Zintar2::FrontEnd::CollectionsManager;
using Brindell::Zintar2::FrontEnd::CollectionViz;
using Brindell::Zintar2::FrontEnd::MainButton;

// Drives the carousel through the menu, as a player would, and reads the result back from it.
// Row() and InFront() look up the selection at each call, so a reference taken from them still
// names the old row or collectible after a later move.
class Collections : public ZtTest::MenuFixture
{
  protected:
    Collections() : MenuFixture("collections") {}
    // Template registrations are static and would otherwise carry over into the next test.
    ~Collections() override { Brindell::Zintar2::App::CollectibleTemplates::Reset(); }

    // The menu on the collections section, the row of that index in front, settled.
    void OpenCollections(int _row = 0)
    {
        // Tests that change the definitions or the player's choices do so before this call,
        // because the rows have been built from them by the time it returns.
        BuildMenu();
        OpenLevelSelect();
        Menu().GoToCollections();
        RunFrames(90);
        // Moves one row at a time and lets each switch finish before asking for the next.
        for (int i = 0; i < _row; ++i)
        {
            Menu().SwitchCollectionRow(+1);
            RunFrames(60);
        }
        // A failed ASSERT in a helper only leaves the helper; the calling test is marked as failed
        // but runs on.
        ASSERT_EQ(Menu().CurrentSection(), Section::collections);
    }
    CollectionsManager& Carousel() { return *menu.collectionsManager; }
    CollectionViz& Row() { return *Carousel().SelectedCollection(); }
    AbstractCollectible& InFront() { return *Carousel().SelectedCollectible(); }
    // Brings the collectible of that index of the row in front, as a tap on it would.
    void Bring(int _index)
    {
        Menu().GotoCollectionItem(_index);
        RunFrames(90);
        // The definition's index doubles as the position in the row, because the views stand in
        // index order.
        ASSERT_EQ(InFront().Definition()->Index(), _index);
    }
    MainButton& Main() { return *menu.buttonsManager->mainButtonCollectionControl; }
    // Frames until that much game time has gone by.
    void RunSeconds(double _seconds)
    {
        // Measured on the game clock rather than in frames, so a wait may end up to one frame
        // late. The small tolerance keeps rounding in the summed frame times from costing another
        // frame.
        const double end = Engine::Time::time + _seconds;
        while (Engine::Time::time < end - 1e-6)
            RunFrames(1);
    }
    // Stays at zero unless a test subscribes to the carousel's status event.
    int statusEvents = 0;
};

TEST_F(Collections, ACollectionsTemplateFieldChoosesItsRowAndACollectibleIsAViewOfItsKind)
{
    using Brindell::Zintar2::Definitions::CollectibleCharacterDefinition;
    using Brindell::Zintar2::Definitions::CollectionDefinition;
    using Brindell::Zintar2::Definitions::ViewTemplates;
    using Ids = Brindell::Zintar2::Definitions::DatabaseIds;
    // The template has another one build the row and only renames the result. The object's name
    // therefore tells which template made it, while the component and its items stay those of an
    // ordinary row.
    ViewTemplates<CollectionDefinition>::Register(
        "Shelf",
        [](const CollectionDefinition& _collection, Engine::Transform& _parent)
        {
            Engine::GameObject* object =
                ViewTemplates<CollectionDefinition>::Instantiate(_collection, "", _parent);
            object->SetName("Shelf");
            return object;
        });
    // This is a reference into the shared content, not a copy, so the field has to be set before
    // the menu is built and cleared again afterwards.
    auto& cubes = ZtTest::LevelsContent::Definition<CollectionDefinition>(Ids::COLLECTIONS, "cubes");
    cubes.collectionPrefab = "Shelf";
    OpenCollections();
    ASSERT_EQ(Carousel().Items().size(), 3u);
    EXPECT_EQ(Carousel().Items()[0]->GetGameObject().GetName(), "CollectionViz");
    EXPECT_EQ(Carousel().Items()[2]->GetGameObject().GetName(), "Shelf");
    EXPECT_EQ(Carousel().Items()[2]->Items().size(), 3u) << "still the carousel of its items";
    // Neither the definition nor the registration belongs to the fixture, so the test undoes both
    // itself.
    cubes.collectionPrefab.clear();
    ViewTemplates<CollectionDefinition>::Unregister("Shelf");

    // A character's view is a character, at the origin of its parent with no rotation.
    const auto& character = dynamic_cast<const CollectibleCharacterDefinition&>(
        ZtTest::LevelsContent::Definition<Brindell::Zintar2::Definitions::CollectibleDefinition>(
            Ids::COLLECTIBLES, "c1"));
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // The template argument is the view type the caller expects. The result is null when the view
    // built is of another type, as the cube request below shows, so callers have to check it.
    auto* view = character.InstantiateCollectible<CollectibleCharacter>(holder->GetTransform());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTransform().GetParent(), &holder->GetTransform());
    EXPECT_EQ(view->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(character.InstantiateCollectible<CollectibleCube>(holder->GetTransform()), nullptr)
        << "a character's view is no cube";
}

TEST_F(Collections, ThreeCollectionsStandFortyApartWithTheirCollectiblesInIndexOrderTheUnownedLocked)
{
    OpenCollections();
    ASSERT_EQ(Carousel().Items().size(), 3u);
    // The rows stand at z = 0, -40 and -80.
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(Carousel().Items()[k]->GetTransform().GetLocalPosition().z, -40.0f * k) << k;
    EXPECT_EQ(&Row(), Carousel().Items()[0]) << "the first collection is in front";

    const auto& views = Row().Items();
    // The character without a figure still gets a view, which makes eleven.
    ASSERT_EQ(views.size(), 11u);
    for (std::size_t j = 0; j < views.size(); ++j)
    {
        EXPECT_EQ(views[j]->Definition()->Index(), static_cast<int>(j));
        EXPECT_FLOAT_EQ(views[j]->GetTransform().GetLocalPosition().x, 2.5f * static_cast<float>(j));
        // Compares two booleans: a padlock is there exactly when the collectible is not unlocked,
        // whichever of the two it is.
        EXPECT_EQ(views[j]->LockObject() == nullptr, views[j]->IsUnlocked()) << views[j]->Definition()->Id();
    }
    EXPECT_TRUE(views[0]->IsUnlocked() && views[0]->IsSelected()) << "owned from the start and chosen";
    // The boundary lies one spacing past the last collectible: the eleventh stands at 25 and the
    // row ends at 27.5.
    EXPECT_EQ(Row().EndBoundary().x, 2.5f * 11.0f);
    // A locked figure is drawn in its dark look; an owned one as in play.
    auto* locked = dynamic_cast<CollectibleCharacter*>(views[1]);
    auto* owned = dynamic_cast<CollectibleCharacter*>(views[0]);
    ASSERT_TRUE(locked != nullptr && owned != nullptr);
    EXPECT_EQ(locked->BlendFactor(), 1.0f);
    EXPECT_EQ(owned->BlendFactor(), 0.0f);
    ASSERT_FALSE(locked->skinnedMeshRenderer.empty());
    // Reads the value that reached the renderer, not just the one the view keeps. The fallback of
    // -1 cannot be mistaken for a real blend factor if the property was not set.
    EXPECT_EQ(locked->skinnedMeshRenderer.front()->PropertyBlock().GetFloat(AbstractCollectible::BLEND_FACTOR,
                                                                            -1.0f),
              1.0f);
}

TEST_F(Collections, TheMainButtonNamesTheChosenTheOwnedAndThePricedCollectible)
{
    OpenCollections();
    ASSERT_EQ(menu.buttonsManager->CurrentMainButton(), &Main());
    // Comparing translation keys keeps the check independent of the current language.
    EXPECT_EQ(Main().Label()->FullTranslationKey(), "collections.button.selected.label");
    EXPECT_FALSE(Main().Interactable());

    // The balance is set before the move, so the button has had the whole move to take it into
    // account.
    Profile().Diamonds = 9;
    Bring(1);
    EXPECT_EQ(Main().Label()->FullTranslationKey(), "collections.button.unlock.label");
    EXPECT_FALSE(Main().Interactable()) << "9 diamonds do not buy a collectible of 10";

    Profile().Diamonds = 10;
    Bring(2);
    EXPECT_EQ(Main().Label()->FullTranslationKey(), "collections.button.unlock.label");
    EXPECT_TRUE(Main().Interactable());

    // Unlocked directly on the profile, which leaves c3 owned but not chosen, the one state that
    // offers to select.
    Profile().TryUnlockCollectible("c3");
    Bring(3);
    EXPECT_EQ(Main().Label()->FullTranslationKey(), "collections.button.select.label");
    EXPECT_TRUE(Main().Interactable());
}

TEST_F(Collections, BuyingForExactlyTheBalanceUnlocksOnceAndDoesNotChooseTheCollectible)
{
    OpenCollections();
    // Subscribed before the move, so the count of one after the click also proves that moving
    // along the row raises no status event.
    Carousel().OnCurrentCollectibleStatusChanged.Subscribe([this](AbstractCollectible*) { ++statusEvents; });
    std::vector<std::string> analytics;
    // The event is static and the handler holds a reference to a local vector, so it has to be
    // unsubscribed before the test ends.
    const auto analyticsId = Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Subscribe(
        [&](const std::string& _name, const auto&) { analytics.push_back(_name); });
    Profile().Diamonds = 10;
    Bring(1);
    // Drops the sounds of opening the menu and moving, so that the search below finds only what
    // the click played.
    AudioManager::Reset();

    Main().Click();
    Brindell::Zintar2::App::AnalyticsHelpers::OnEventLogged().Unsubscribe(analyticsId);
    EXPECT_EQ(Profile().Diamonds, 0);
    EXPECT_TRUE(Profile().IsOwningCollectible("c1"));
    EXPECT_EQ(statusEvents, 1);
    EXPECT_EQ(InFront().LockObject(), nullptr) << "the padlock goes at once";
    EXPECT_FALSE(InFront().IsSelected()) << "a purchase does not choose the collectible";
    // The profile keeps one chosen collectible for each type, and the purchase leaves the
    // character's entry on c0.
    EXPECT_EQ(Profile().EnabledCollectibles().at(CollectibleType::Character), "c0");
    const auto& sounds = AudioManager::PlayedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), Sound::CubeUnlock), sounds.end());
    EXPECT_NE(std::find(analytics.begin(), analytics.end(), "diamond_purchase"), analytics.end());
    EXPECT_EQ(Main().Label()->FullTranslationKey(), "collections.button.select.label");

    // The figure comes out of its dark look over a second.
    auto& figure = dynamic_cast<CollectibleCharacter&>(InFront());
    // Half a second lands in the middle of the change. The further 0.6 s brings the total to 1.1
    // s, just past its end.
    RunSeconds(0.5);
    EXPECT_GT(figure.BlendFactor(), 0.0f);
    EXPECT_LT(figure.BlendFactor(), 1.0f);
    RunSeconds(0.6);
    EXPECT_EQ(figure.BlendFactor(), 0.0f);

    // The next press chooses it; a press on the chosen one changes nothing.
    Main().Click();
    EXPECT_TRUE(InFront().IsSelected());
    EXPECT_EQ(statusEvents, 2);
    EXPECT_EQ(Main().Label()->FullTranslationKey(), "collections.button.selected.label");
    // Goes straight to the carousel, because the main button is not interactable while the chosen
    // collectible is in front.
    Carousel().ValidateItem();
    EXPECT_EQ(statusEvents, 2);
}

TEST_F(Collections, TooFewDiamondsBuyNothingAndLeaveTheBalanceAlone)
{
    OpenCollections();
    Carousel().OnCurrentCollectibleStatusChanged.Subscribe([this](AbstractCollectible*) { ++statusEvents; });
    Bring(1);
    // The price is 10, so this is one short. Calling ValidateItem directly shows that the purchase
    // itself refuses, not merely the disabled button.
    Profile().Diamonds = 9;
    Carousel().ValidateItem();
    EXPECT_EQ(Profile().Diamonds, 9);
    EXPECT_FALSE(Profile().IsOwningCollectible("c1"));
    EXPECT_NE(InFront().LockObject(), nullptr);
    EXPECT_EQ(statusEvents, 0);
}

TEST_F(Collections, TheTenthCharacterBoughtUnlocksItsAchievementAndABackgroundNever)
{
    // With c0 owned from the start these seven make eight characters, so the purchase at index 8
    // brings the count to nine.
    for (const char* id : {"c1", "c2", "c3", "c4", "c5", "c6", "c7"})
        Profile().TryUnlockCollectible(id);
    OpenCollections();
    Profile().Diamonds = 100;
    Bring(8);
    Carousel().ValidateItem();
    EXPECT_EQ(Profile().GetOwnedCollectibleCount(CollectibleType::Character), 9);
    EXPECT_FALSE(Profile().IsAchievementUnlocked("Unlock_10Characters")) << "nine characters";

    // The background is bought while nine characters are owned: if it counted, it would be the
    // tenth and unlock the achievement here.
    Menu().SwitchCollectionRow(+1);
    RunFrames(60);
    Bring(1);
    Carousel().ValidateItem();
    ASSERT_TRUE(Profile().IsOwningCollectible("bg1"));
    EXPECT_FALSE(Profile().IsAchievementUnlocked("Unlock_10Characters")) << "a background never counts";

    Menu().SwitchCollectionRow(-1);
    RunFrames(60);
    // Index 9 is the tenth character with a figure; the one whose figure is missing, at index 10,
    // stays unbought.
    Bring(9);
    Carousel().ValidateItem();
    EXPECT_EQ(Profile().GetOwnedCollectibleCount(CollectibleType::Character), 10);
    EXPECT_TRUE(Profile().IsAchievementUnlocked("Unlock_10Characters"));
}

TEST_F(Collections, OnceTheNextCollectionIsInFrontNoPriceOfTheRowLeftBehindIsDrawn)
{
    OpenCollections();
    const CollectionViz& next = *Carousel().Items()[1];
    const CollectionViz& behind = *Carousel().Items()[0];
    // Without labels in the old row there would be nothing that could wrongly be drawn, and the
    // loop below would prove nothing.
    ASSERT_FALSE(behind.GetGameObject().GetComponentsInChildren<Engine::UI::WorldLabel>().empty())
        << "the row in front has prices";
    constexpr int WIDTH = 1280;
    constexpr int HEIGHT = 720;
    const Engine::Camera& camera = menu.camera->camera;
    Engine::Renderer renderer;
    Engine::UI::WorldLabelPainter painter;
    Menu().SwitchCollectionRow(+1);
    // The rail moves opposite to the row's own offset: the second row stands at -40, so the rail
    // has to reach +40 to bring it to the front.
    const float goal = -next.GetTransform().GetLocalPosition().z;
    int inFront = 0;
    // The first frame runs whatever the transition flag says, and 90 frames cap the loop should
    // the transition not end.
    for (int frame = 0; frame < 90 && (frame == 0 || Menu().InSubSectionTransition()); ++frame)
    {
        RunFrames(1);
        // The row arriving is in front once the rail has brought it within a unit of its place (it
        // overshoots a little and settles).
        if (std::abs(Carousel().ItemsContainer().GetLocalPosition().z - goal) > 1.0f)
            continue;
        // Counts the frames that were really examined, so that the check after the loop can tell a
        // pass from a loop that skipped everything.
        ++inFront;
        renderer.BeginFrame(WIDTH, HEIGHT);
        // The painter gets the mirrored world, so the expected places below have to go through the
        // same mirror before they are projected.
        painter.Paint(renderer, camera, *Engine::SceneManager::Current(), Engine::SceneRenderer::MirrorX());
        // Every text drawn on the picture is one of the new row's, where that row's label stands.
        std::vector<std::pair<std::string, glm::vec2>> own;
        for (const Engine::UI::WorldLabel* label :
             next.GetGameObject().GetComponentsInChildren<Engine::UI::WorldLabel>())
        {
            // Mirrored first and projected second, with the same picture size as the painter's
            // frame. Both positions are then in the same pixels and can be compared directly.
            const glm::vec3 at =
                camera.WorldToScreenPoint(glm::vec3(Engine::SceneRenderer::MirrorX() *
                                                    glm::vec4(label->GetTransform().GetPosition(), 1.0f)),
                                          WIDTH, HEIGHT);
            own.emplace_back(label->Text(), glm::vec2(at));
        }
        for (const auto& drawn : painter.GetCanvas().Root().Children())
        {
            // An inactive child is not drawn and so cannot be a leftover price.
            if (!drawn->ActiveSelf())
                continue;
            const std::string& text = drawn->GetComponent<Engine::UI::Label>()->Text();
            const glm::vec2 place = drawn->rect.anchoredPosition;
            // Laid out off the picture (other sections' texts): nothing of it shows.
            if (place.x < 0.0f || place.x > WIDTH || place.y < 0.0f || place.y > HEIGHT)
                continue;
            // The text alone is not enough, because a price in the row left behind can read the
            // same as one in the new row. The place has to agree as well, to within one pixel.
            const bool ofTheNewRow =
                std::any_of(own.begin(), own.end(),
                            [&](const auto& _label)
                            { return _label.first == text && glm::distance(_label.second, place) < 1.0f; });
            EXPECT_TRUE(ofTheNewRow) << "frame " << frame << ": \"" << text << "\" drawn at " << place.x
                                     << ", " << place.y;
        }
    }
    // A rail that did not come within a unit of its goal would skip every check above and still
    // pass, hence the minimum of five examined frames.
    EXPECT_GE(inFront, 5) << "the new row rests in front before the switch ends";
    EXPECT_EQ(&Row(), &next);
}

TEST(CollectionMoves, ATapTakesAQuarterSecondPerSpacingCountedByTheFloorOfTheSignedDistance)
{
    // The floor makes the two directions differ for partial spacings: 1.9 rounds down to 1 and
    // takes 0.25 s, while -1.9 rounds down to -2 and takes 0.5 s. Whole spacings take the same
    // time either way, and no distance takes none.
    struct Case
    {
        float spacings; // Δ: x of the one in front minus x of the tapped one, in spacings
        float seconds;
    } const cases[] = {{3.0f, 0.75f}, {-3.0f, 0.75f}, {1.9f, 0.25f},
                       {-1.9f, 0.5f}, {1.0f, 0.25f},  {0.0f, 0.0f}};
    // The function takes the distance in world units along with the spacing, so each case is
    // multiplied by 2.5 first.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CollectionViz::GotoDuration(c.spacings * 2.5f, 2.5f), c.seconds) << c.spacings;
}

TEST_F(Collections, ATapThreeCollectiblesAwayMovesTheRailThreeSpacingsInThreeQuartersOfASecond)
{
    OpenCollections();
    // The later positions are compared with this one, so the test does not depend on where the
    // rail rests at the start.
    const float before = Row().ItemsContainer().GetLocalPosition().x;
    Menu().GotoCollectionItem(3);
    RunSeconds(0.4);
    const float halfway = Row().ItemsContainer().GetLocalPosition().x;
    // The target is 7.5 units lower in x. At 0.4 s of 0.75 s the rail must still be measurably
    // away from it, which rules out a jump.
    EXPECT_GT(std::abs(halfway - (before - 3 * 2.5f)), 1e-3f) << "still on its way at 0.4 s";
    // The total is now 0.8 s, just past the expected 0.75 s.
    RunSeconds(0.4);
    EXPECT_NEAR(Row().ItemsContainer().GetLocalPosition().x, before - 3 * 2.5f, 1e-3f);
    // The position is checked as soon as the move is due to end, the selected collectible only
    // after another half second.
    RunSeconds(0.5);
    EXPECT_EQ(InFront().Definition()->Index(), 3);
}

TEST_F(Collections, EveryRowComesBackToThePlayersChosenCollectibleOrItsFirstWhenNoneIsThere)
{
    // The cube is owned and chosen before the menu is built, so the row has to open on it without
    // being moved.
    Profile().TryUnlockCollectible("cube1");
    Profile().TrySetCollectibleEnabled(CollectibleType::Cube, "cube1", true);
    OpenCollections(2);
    EXPECT_EQ(InFront().Definition()->Id(), "cube1");
    // Moves away from the chosen cube; otherwise the reset below would have nothing to do and its
    // check would pass anyway.
    Bring(0);
    Carousel().ResetToEachUserSelectedItems();
    RunFrames(30);
    EXPECT_EQ(InFront().Definition()->Id(), "cube1");
    EXPECT_EQ(Row().UserSelectedCollectible()->Definition()->Id(), "cube1");
    EXPECT_EQ(Row().AbstractCollectible(2)->Definition()->Id(), "cube_off");
    // The row has three cubes, and an index past its end gives null instead of an error.
    EXPECT_EQ(Row().AbstractCollectible(7), nullptr);
}

TEST_F(Collections, AChoiceTheContentNoLongerHasFallsBackToTheDefaultAndIsLogged)
{
    // The choices are repaired while the menu opens, so the capture has to be in place before
    // that.
    Engine::LogCapture log;
    // No definition has this id, yet the profile accepts it as owned and chosen. This stands for a
    // save whose collectible has since left the content.
    Profile().TryUnlockCollectible("gone");
    Profile().TrySetCollectibleEnabled(CollectibleType::Character, "gone", true);
    // The second kind of bad choice: cube_off does exist in the content, as the third cube, but it
    // may not be chosen.
    Profile().TryUnlockCollectible("cube_off");
    Profile().TrySetCollectibleEnabled(CollectibleType::Cube, "cube_off", true);
    OpenCollections();
    EXPECT_EQ(Profile().EnabledCollectibles().at(CollectibleType::Character), "c0");
    // Both kinds of bad choice end on the first collectible of their type, each repaired
    // separately.
    EXPECT_EQ(Profile().EnabledCollectibles().at(CollectibleType::Cube), "cube0") << "not on sale";
    EXPECT_EQ(ZtTest::CountLogEntries(log, "the chosen Character gone"), 1);
    EXPECT_TRUE(Profile().IsOwningCollectible("gone")) << "what the player owns is kept";
    EXPECT_EQ(InFront().Definition()->Id(), "c0");
    // A second pass finds nothing to mend.
    EXPECT_EQ(Brindell::Zintar2::App::CollectibleSelections::Repair(Profile()), 0);
}

TEST_F(Collections, ACollectibleWhoseFigureIsMissingShowsAPlaceholderAndSaysSo)
{
    // The message is logged while the row is built, so the capture has to start before the menu
    // opens.
    Engine::LogCapture log;
    OpenCollections();
    EXPECT_EQ(ZtTest::CountLogEntries(log, "the collectible c_missing has no character model NoSuchFigure"),
              1);
    // Index 10 comes right after the ten ordinary characters, which hold 0 to 9.
    AbstractCollectible* missing = Row().AbstractCollectible(10);
    ASSERT_NE(missing, nullptr);
    auto* figure = dynamic_cast<CollectibleCharacter*>(missing);
    ASSERT_NE(figure, nullptr);
    // The view keeps its type even without a model, so code that uses MainCharacter() on a
    // character's view has to allow for null.
    EXPECT_EQ(figure->MainCharacter(), nullptr);
    EXPECT_NE(missing->GetTransform().Find("Figure/Placeholder"), nullptr);
    EXPECT_NE(missing->LockObject(), nullptr) << "still locked and priced";
}

TEST_F(Collections, ATouchFlashesTheCollectibleOnlyWhenItHasAFlash)
{
    OpenCollections();
    AbstractCollectible& view = InFront();
    ASSERT_NE(view.touchFeedback, nullptr);
    view.OnClickedFeedback();
    RunFrames(1);
    // One frame is enough for the flash to have begun growing from nothing.
    EXPECT_GT(view.touchFeedback->GetTransform().GetLocalScale().x, 0.0f);
    RunFrames(40);
    // After 40 more frames the flash has reached its end scale of 2.5 and stays there.
    EXPECT_NEAR(view.touchFeedback->GetTransform().GetLocalScale().x, 2.5f, 1e-3f);
    // The field is optional. The last call has nothing to assert: it passes if it returns without
    // using the null pointer.
    view.touchFeedback = nullptr;
    view.OnClickedFeedback(); // nothing to flash, nothing happens
}

TEST_F(Collections, ACubeBoughtWithTheMainButtonBrightensOverASecond)
{
    // Row 2 holds the cubes.
    OpenCollections(2);
    // Exactly the price of this cube, as the zero balance at the end confirms.
    Profile().Diamonds = 20;
    Bring(1);
    auto& cube = dynamic_cast<CollectibleCube&>(InFront());
    EXPECT_EQ(cube.BlendFactor(), 1.0f);
    Main().Click();
    // The extra tenth of a second makes sure the one-second change is over, so the blend factor
    // can be compared exactly with zero.
    RunSeconds(1.1);
    EXPECT_EQ(cube.BlendFactor(), 0.0f);
    EXPECT_EQ(Profile().Diamonds, 0);
}

} // namespace

TEST_F(Collections, TheResultsScreenHintsAtTheFirstCollectibleThePlayerCanBuyUntilTheButtonIsPressed)
{
    BuildMenu();
    OpenLevelSelect();
    auto& buttons = *menu.buttonsManager;
    Brindell::Zintar2::App::NotificationBadge* badge = buttons.inGameNotificationBadge;
    ASSERT_NE(badge, nullptr);
    // Reads the alpha afresh at each call, since it changes as the frames run.
    const auto tooltipShown = [badge] { return badge->tooltip->alpha; };

    Profile().Diamonds = 0;
    Menu().ShowGameOverButtons();
    // Well past the hint's quarter-second delay, so zero here means that there is no hint, not
    // that it is still to come.
    RunSeconds(0.6);
    EXPECT_EQ(tooltipShown(), 0.0f) << "nothing to buy: no hint";
    Menu().HideGameOverButtons();
    RunSeconds(0.5);

    // Ten diamonds buy a character, so from here on the only thing that changes between the shows
    // is whether the hint has been seen.
    Profile().Diamonds = 10;
    Menu().ShowGameOverButtons();
    // At 0.2 s the delay of 0.25 s is still running; the next wait takes the total to 0.6 s.
    RunSeconds(0.2);
    EXPECT_EQ(tooltipShown(), 0.0f) << "the hint waits a quarter of a second";
    RunSeconds(0.4);
    EXPECT_EQ(tooltipShown(), 1.0f);
    EXPECT_EQ(badge->tooltipText->FullTranslationKey(), "notifications.collections.newBuyable");
    EXPECT_EQ(badge->container->alpha, 1.0f) << "the badge counts what can be bought";
    // Showing the hint does not mark it as seen; the press below does.
    EXPECT_FALSE(Profile().HasSeenFirstBuyable);

    Engine::UI::PointerEventData click(nullptr);
    // The click is handed straight to the button's handler, with no event system behind it, so
    // only what the handler does is tested.
    buttons.collectionButton->panel->GetComponent<Engine::UI::Button>()->OnPointerClick(click);
    EXPECT_TRUE(Profile().HasSeenFirstBuyable);
    // The seen flag belongs to the profile, so setting it has to mark the profile as changed.
    EXPECT_TRUE(Profile().isDirty);
    RunSeconds(0.5);
    EXPECT_EQ(tooltipShown(), 0.0f) << "the press puts the hint away";

    Menu().GoToLevels();
    RunSeconds(1.5);
    // The balance is still ten and nothing was bought, so only the seen flag can keep the hint
    // hidden this time.
    Menu().ShowGameOverButtons();
    RunSeconds(0.6);
    EXPECT_EQ(tooltipShown(), 0.0f) << "seen once, the hint is not shown again";
}
