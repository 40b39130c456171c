// The level select's rows: which worlds are built, where a drag or a fling comes to rest, what stands
// aside for a game, and the animations after a victory. Bare views (no pictures) on the small content.
#include "tests/game/frontend/MenuFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/frontend/IHideableLevelManagerVizElement.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldSeparator.h"
#include "game/frontend/WorldViz.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/levels/definitions/WorldDefinition.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Brindell::Zintar2::FrontEnd;

namespace
{
// Tests set the profile's wins first and then call Build, since the row is made from the profile
// as it is at that moment. The other helpers read through carousel, which is null until Build;
// tests that open the whole menu use the menu's own carousel instead.
class LevelSelect : public ZtTest::MenuFixture
{
  protected:
    // The classic track's row, built with the profile as it stands.
    void Build(bool _withChallenge = false)
    {
        carousel = Engine::GameObject::Create("Levels")->AddComponent<LevelsManager>();
        carousel->AddTrack(&Track("classic"));
        if (_withChallenge)
            carousel->AddTrack(&Track("challenge"));
        carousel->GenerateItems();
        selections = 0;
        // Subscribed after the items are generated, so a selection made while building is not
        // counted and a test can expect an exact number.
        carousel->OnItemSelected.Subscribe([this] { ++selections; });
        RunFrames(1);
    }
    static const Brindell::Zintar2::Definitions::TrackDefinition& Track(const std::string& _name)
    {
        return ZtTest::LevelsContent::Definition<Brindell::Zintar2::Definitions::TrackDefinition>(
            Brindell::Zintar2::Definitions::DatabaseIds::TRACKS, _name);
    }
    TrackViz& Row() { return *carousel->SelectedTrack(); }
    std::vector<std::string> BuiltWorlds()
    {
        std::vector<std::string> ids;
        for (const WorldViz* world : Row().Items())
            ids.push_back(world->Definition()->GameId());
        return ids;
    }
    std::string Selected()
    {
        // No selection gives an empty id, so a comparison fails with a readable message instead of
        // a null dereference.
        const LevelViz* level = carousel->SelectedLevel();
        return level != nullptr ? level->BaseDefinition()->GameId() : "";
    }
    LevelViz& Cube(const std::string& _id)
    {
        // Searches only the worlds built in the selected track. A cube that isn't there throws,
        // which fails the test on the spot; a returned reference is therefore always to a real
        // cube.
        for (WorldViz* world : Row().Items())
            for (LevelViz* level : world->Items())
                if (level->BaseDefinition()->GameId() == _id)
                    return *level;
        throw std::runtime_error("no cube " + _id);
    }
    // Rests the row on a cube by a timed move, as a tap on it would.
    void GoTo(const std::string& _id)
    {
        // The distance is signed, target minus current, so the same call goes either way along the
        // row. At thirty frames a second the 15 frames last 0.5 seconds, twice the length of the
        // move.
        Row().GotoDistance(TrackViz::SceneX(Cube(_id)) - TrackViz::SceneX(*carousel->SelectedLevel()), 0.25f,
                           nullptr);
        RunFrames(15);
    }

    LevelsManager* carousel = nullptr;
    int selections = 0;
};
} // namespace

TEST_F(LevelSelect, OnlyTheWorldsUpToTheSecondLockedOneAreBuilt)
{
    struct Case
    {
        std::vector<std::string> won;
        std::vector<std::string> unlocked;
        std::vector<std::string> built;
        std::size_t separators;
    };
    // With nothing won, W1 is open, W2 is the first locked world and W3 the second, so the row
    // ends with W2. In the second row the wins open W3 as well, and W4 is the first locked one.
    // There is a separator between every two worlds, so one fewer than worlds.
    const std::vector<Case> cases = {
        {{}, {}, {"W1", "W2"}, 1},
        {{"W1-1", "W1-2", "W1-3", "W1-4", "W2-1", "W2-2", "W2-3"}, {}, {"W1", "W2", "W3", "W4"}, 3},
        // Unlocked, locked, unlocked, locked: the third world is built too.
        {{}, {"W3-1"}, {"W1", "W2", "W3"}, 2},
    };
    for (const Case& c : cases)
    {
        // Each row starts from an empty profile, and its carousel is destroyed at the end, so
        // neither wins nor cubes carry over to the next.
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(
            std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
        WonUpTo(c.won);
        for (const std::string& id : c.unlocked)
            Profile().UnlockLevel(id);
        Build();
        EXPECT_EQ(BuiltWorlds(), c.built);
        EXPECT_EQ(Row().Separators().size(), c.separators);
        Engine::Object::DestroyImmediate(&carousel->GetGameObject());
    }
}

TEST_F(LevelSelect, EachRecordsTemplateFieldChoosesItsViewInTheRows)
{
    using Brindell::Zintar2::Definitions::LevelDefinition;
    using Brindell::Zintar2::Definitions::TrackDefinition;
    using Brindell::Zintar2::Definitions::ViewTemplates;
    using Brindell::Zintar2::Definitions::WorldDefinition;
    using Ids = Brindell::Zintar2::Definitions::DatabaseIds;
    // A tall cube: the standard one, named and stretched, built away from the origin and turned.
    ViewTemplates<LevelDefinition>::Register(
        "TallCube",
        [](const LevelDefinition& _level, Engine::Transform& _parent) -> Engine::GameObject*
        {
            // The empty name asks for the standard cube. Asking for "TallCube" here would call
            // this same function again without end.
            Engine::GameObject* object = ViewTemplates<LevelDefinition>::Instantiate(_level, "", _parent);
            object->SetName("TallCube");
            // A position and a turn the row must overwrite: x goes from 3 to 2, the second cube's
            // place, y from 4 to 0 and the quarter turn to none.
            object->GetTransform().SetLocalPosition({3.0f, 4.0f, 5.0f});
            object->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
            object->GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
            return object;
        });
    ViewTemplates<WorldDefinition>::Register("Shelf",
                                             [](const WorldDefinition&, Engine::Transform& _parent)
                                             {
                                                 Engine::GameObject* object = Engine::GameObject::Create(
                                                     "Shelf", &_parent.GetGameObject());
                                                 // A world's view needs this component, as the row
                                                 // lists its worlds by it.
                                                 object->AddComponent<WorldViz>();
                                                 return object;
                                             });
    auto& level = ZtTest::LevelsContent::Definition<LevelDefinition>(Ids::LEVELS, "w1_2");
    auto& world = ZtTest::LevelsContent::Definition<WorldDefinition>(Ids::WORLDS, "w2");
    auto& track = ZtTest::LevelsContent::Definition<TrackDefinition>(Ids::TRACKS, "classic");
    // Set before Build, because the views are chosen while the row is generated.
    level.levelPrefab = "TallCube";
    world.worldPrefab = "Shelf";
    track.trackPrefab = "NoSuchRow";
    // Opened before Build, so that the message about the unknown name falls within the capture.
    Engine::LogCapture log;
    Build();
    EXPECT_EQ(Cube("W1-2").GetGameObject().GetName(), "TallCube");
    EXPECT_FLOAT_EQ(Cube("W1-2").GetTransform().GetLocalPosition().x, 2.0f) << "placed by its row";
    EXPECT_FLOAT_EQ(Cube("W1-2").GetTransform().GetLocalPosition().y, 0.0f) << "from the origin";
    EXPECT_NEAR(Cube("W1-2").GetTransform().GetLocalEulerAngles().y, 0.0f, 1e-3f) << "with no rotation";
    EXPECT_EQ(Cube("W1-1").GetGameObject().GetName(), "LevelViz") << "an empty field: the standard cube";
    ASSERT_EQ(Row().Items().size(), 2u);
    EXPECT_EQ(Row().Items()[0]->GetGameObject().GetName(), "WorldViz");
    EXPECT_EQ(Row().Items()[1]->GetGameObject().GetName(), "Shelf");
    EXPECT_EQ(Row().GetGameObject().GetName(), "TrackViz") << "an unknown name: the standard row";
    EXPECT_TRUE(log.Contains("no view template is named \"NoSuchRow\", which classic asks for")) << "said";
    // The fields were changed on the content's own records through references and the templates
    // registered by name for everyone, so both are put back for whoever uses them next.
    level.levelPrefab.clear();
    world.worldPrefab.clear();
    track.trackPrefab.clear();
    ViewTemplates<LevelDefinition>::Unregister("TallCube");
    ViewTemplates<WorldDefinition>::Unregister("Shelf");
}

TEST_F(LevelSelect, TheNextWorldIsBuiltOnceHoweverOftenItIsAskedFor)
{
    Build();
    ASSERT_EQ(BuiltWorlds(), (std::vector<std::string>{"W1", "W2"}));
    // The wins come after Build, so the row still ends at W2 although W3 may now be added. After
    // that W4 would be the second locked world, so the second call adds nothing.
    WonUpTo({"W1-1", "W1-2", "W1-3", "W1-4"});
    Row().GenerateNextWorld();
    Row().GenerateNextWorld();
    EXPECT_EQ(BuiltWorlds(), (std::vector<std::string>{"W1", "W2", "W3"}));
    EXPECT_EQ(Row().Separators().size(), 2u);
}

// The first world's cubes stand at 0, 2, 4 and 6, which puts the separator at 8 and the next world
// at 10.
TEST_F(LevelSelect, WorldsLieOneSlotApartWithTheSeparatorInTheSlot)
{
    Build();
    // Four cubes two units apart, one slot for the separator, then the second world.
    EXPECT_FLOAT_EQ(Row().Items()[1]->GetTransform().GetLocalPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(Row().Separators()[0]->GetTransform().GetLocalPosition().x, 8.0f);
}

TEST_F(LevelSelect, AFlingTowardLockedCubesStopsOnTheLastUnlockedOne)
{
    WonUpTo({"W1-1"});
    Build();
    ASSERT_EQ(Selected(), "W1-1");
    // Negative x pulls the row left, toward later cubes. Only W1-2 is open beyond the first, so
    // the fling has speed to spare and must be held there.
    carousel->AutoScroll({-60.0f, 0.0f}, 0.95f);
    RunFrames(120);
    EXPECT_FALSE(Row().IsScrolling());
    EXPECT_EQ(Selected(), "W1-2") << "W1-3 and W1-4 are locked";
    // One selection for the whole fling, made where it comes to rest.
    EXPECT_EQ(selections, 1);
    // W1-2 stands at x = 2 in its container, so the container rests at -2 to bring it to the
    // front.
    EXPECT_NEAR(Row().ItemsContainer().GetLocalPosition().x, -2.0f, 1e-4f) << "exactly on the cube";
}

TEST_F(LevelSelect, ADragPastTheStartSnapsBackAndASlowReleaseSnapsAtOnce)
{
    WonUpTo({"W1-1", "W1-2"});
    Build();
    carousel->Scroll({3.0f, 0.0f});
    // The finger let go 3 units past the first cube, and 0.05 is under the limit, so there is no
    // coasting. The state is read before a frame runs, which shows that the snap begins within
    // this call.
    carousel->AutoScroll({0.05f, 0.0f}, 0.95f);
    EXPECT_TRUE(Row().IsReachingTarget()) << "below 0.1 units a second the row snaps straight away";
    RunFrames(60);
    EXPECT_NEAR(Row().ItemsContainer().GetLocalPosition().x, 0.0f, 1e-4f);
    EXPECT_EQ(Selected(), "W1-1");
}

TEST_F(LevelSelect, HoverTicksOncePerCubePassedEvenWhileTheFingerRestsOnANewOne)
{
    WonUpTo({"W1-1", "W1-2", "W1-3"});
    Build();
    int hovers = 0;
    carousel->OnItemHovered.Subscribe([&] { ++hovers; });
    // Cubes are 2 units apart, so 1.2 is past the halfway point and W1-2 is nearest. The next drag
    // makes 3.2 in all, nearest to W1-3 at 4. The ten frames after each drag would show a tick
    // repeated while the finger rests.
    carousel->Scroll({-1.2f, 0.0f});
    RunFrames(10);
    EXPECT_EQ(hovers, 1);
    carousel->Scroll({-2.0f, 0.0f});
    RunFrames(10);
    EXPECT_EQ(hovers, 2);
}

TEST_F(LevelSelect, AFlingCoastsAsFarAtAHighFrameRateAsAtThirtyFramesASecond)
{
    // Enough wins to leave a long run of unlocked cubes for the fling to coast over.
    WonUpTo({"W1-1", "W1-2", "W1-3", "W1-4", "W2-1", "W2-2", "W2-3", "W3-1", "W3-2"});
    std::vector<std::string> rests;
    for (int fps : {30, 144})
    {
        Engine::Application::targetFrameRate = fps;
        Build();
        carousel->AutoScroll({-20.0f, 0.0f}, 0.95f);
        // Four seconds at either rate, so that both flings have the same time to come to rest.
        RunFrames(fps * 4);
        rests.push_back(Selected());
        Engine::Object::DestroyImmediate(&carousel->GetGameObject());
    }
    Engine::Application::targetFrameRate = 30;
    EXPECT_EQ(rests[0], rests[1]);
    // Without this, two flings that never moved would count as equal.
    EXPECT_NE(rests[0], "W1-1");
}

TEST_F(LevelSelect, EachSideOfTheRowStandsAsideWholeAcrossWorldsForTheGameAndComesBack)
{
    WonUpTo({"W1-1", "W1-2", "W1-3", "W1-4", "W2-1", "W2-2", "W2-3"});
    Build();
    GoTo("W2-1");
    ASSERT_EQ(Selected(), "W2-1");
    ASSERT_EQ(BuiltWorlds(), (std::vector<std::string>{"W1", "W2", "W3", "W4"}));
    int instantiated = 0;
    carousel->OnInstantiateGame.Subscribe([&] { ++instantiated; });
    // The places are read below without running a frame, so with these arguments the row has to
    // part within the call and announce the game exactly once.
    carousel->HidePreviousAndNextLevels(true, false);
    EXPECT_EQ(instantiated, 1);
    EXPECT_FALSE(Cube("W2-1").CubeTransform().GetGameObject().IsActiveSelf());
    const float offset = LevelViz::gameCubeOffset;
    // Before it: the whole first world and its separator; after it: the rest of its world, the worlds
    // beyond and their separators, the locked one too.
    struct Case
    {
        const char* cube;
        float moved;
    } const cases[] = {{"W1-1", -offset}, {"W1-4", -offset}, {"W2-2", offset}, {"W2-3", offset},
                       {"W3-1", offset},  {"W3-3", offset},  {"W4-2", offset}};
    // The offset is on the inner cube's transform, which rests at local 0 whatever its slot; the
    // level's own place in the row is left alone, so coming back means returning to 0.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Cube(c.cube).CubeTransform().GetLocalPosition().x, c.moved) << c.cube;
    ASSERT_EQ(Row().Separators().size(), 3u);
    // Separator 0 stands between W1 and W2, left of the selected W2-1, and goes left; the other
    // two lie to its right.
    EXPECT_FLOAT_EQ(Row().Separators()[0]->cube->GetLocalPosition().x, -offset);
    EXPECT_FLOAT_EQ(Row().Separators()[1]->cube->GetLocalPosition().x, offset);
    EXPECT_FLOAT_EQ(Row().Separators()[2]->cube->GetLocalPosition().x, offset);

    carousel->ShowPreviousAndNextLevels();
    RunFrames(15);
    for (const Case& c : cases)
        EXPECT_NEAR(Cube(c.cube).CubeTransform().GetLocalPosition().x, 0.0f, 1e-4f) << c.cube;
    for (const WorldSeparator* separator : Row().Separators())
        EXPECT_NEAR(separator->cube->GetLocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(LevelSelect, PlayPartsTheRowAtTheSelectedCubeAndNoCubeComesNearerAnotherOnTheWay)
{
    WonUpTo({"W1-1", "W1-2", "W1-3", "W1-4", "W2-1"});
    BuildMenu();
    OpenLevelSelect();
    ASSERT_EQ(SelectedId(), "W2-2");
    TrackViz& row = *Levels().SelectedTrack();
    const LevelViz* selected = Levels().SelectedLevel();
    // The scene x of every element of the row but the selected cube, in row order, and how many lie
    // before it.
    std::size_t before = 0;
    // A separator is added ahead of the world it precedes, which keeps the list in row order. The
    // selected cube is left out, and the length reached at that point is the index where the right
    // side begins: four cubes of W1, a separator and W2-1 make it 6.
    const auto places = [&]
    {
        std::vector<float> xs;
        for (std::size_t w = 0; w < row.Items().size(); ++w)
        {
            if (w >= 1)
                xs.push_back(row.Separators()[w - 1]->cube->GetPosition().x);
            for (const LevelViz* cube : row.Items()[w]->Items())
            {
                if (cube == selected)
                    before = xs.size();
                else
                    xs.push_back(cube->CubeTransform().GetPosition().x);
            }
        }
        return xs;
    };
    const std::vector<float> rest = places();
    ASSERT_GE(before, 4u) << "more than three elements on the left";
    ASSERT_GE(rest.size() - before, 4u) << "more than three elements on the right";

    Menu().GoToGame();
    int frames = 0;
    // The first frame runs regardless, in case the journey is not yet under way, and 60 frames
    // bound the loop should it never end.
    for (; frames < 60 && (frames == 0 || Menu().IsTravelling()); ++frames)
    {
        RunFrames(1);
        const std::vector<float> now = places();
        // Every two neighbours on one side keep their distance: no cube slides over another.
        for (std::size_t i = 0; i + 1 < now.size(); ++i)
        {
            // This pair has the selected cube between its two members, and their distance is meant
            // to grow as the sides part.
            if (i + 1 == before)
                continue;
            ASSERT_NEAR(now[i + 1] - now[i], rest[i + 1] - rest[i], 1e-3f) << "frame " << frames << ", " << i;
        }
    }
    EXPECT_EQ(Menu().CurrentSection(), Section::game);
    const std::vector<float> parted = places();
    // Each side has moved away from the selected cube by the offset.
    for (std::size_t i = 0; i < parted.size(); ++i)
        EXPECT_NEAR(parted[i] - rest[i], i < before ? -LevelViz::gameCubeOffset : LevelViz::gameCubeOffset,
                    1e-3f)
            << i;

    Menu().GoToLevels();
    RunFrames(60);
    const std::vector<float> back = places();
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_NEAR(back[i], rest[i], 1e-3f) << i;
}

TEST_F(LevelSelect, DeselectingACubeThatIsNotSelectedStillCallsBack)
{
    Build();
    LevelViz& cube = Cube("W1-2");
    ASSERT_FALSE(cube.Selected());
    int calls = 0;
    cube.DeSelect([&] { ++calls; }, false);
    // No frame has run, so a cube with nothing to undo has to call back within the call itself.
    EXPECT_EQ(calls, 1) << "the game hand-off waits on this callback";
    cube.Select();
    cube.DeSelect([&] { ++calls; }, false);
    // A selected cube may take some frames to settle before it calls back, so the count is read
    // only after these.
    RunFrames(12);
    EXPECT_EQ(calls, 2);
}

TEST_F(LevelSelect, AVictoryUnlocksTheNextCubeWithItsAnimationAndCallsBackOnce)
{
    WonUpTo({"W1-1"});
    Build();
    ASSERT_TRUE(Cube("W1-2").IsVisuallyUnlocked());
    // Won after Build, so W1-3 is open in the profile while its cube still looks locked; that
    // difference is what the unlock animation plays on.
    WonUpTo({"W1-2"});
    GoTo("W1-2");
    int calls = 0;
    carousel->UnlockNextLevel([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "the unlock animation plays first";
    RunFrames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Cube("W1-3").IsVisuallyUnlocked());
    // W1-3 already looks unlocked, so the callback comes before any frame runs.
    carousel->UnlockNextLevel([&] { ++calls; });
    EXPECT_EQ(calls, 2) << "nothing left to animate: at once";
}

TEST_F(LevelSelect, WinningAWorldsLastCubeBuildsTheWorldAfterTheNextBeforeOpeningIt)
{
    WonUpTo({"W1-1", "W1-2", "W1-3"});
    Build();
    GoTo("W1-4");
    WonUpTo({"W1-4"});
    int calls = 0;
    carousel->UnlockNextLevel([&] { ++calls; });
    // Checked before a frame runs: W3 must be in the row as soon as the call returns, ahead of the
    // animation that opens W2-1.
    EXPECT_EQ(BuiltWorlds(), (std::vector<std::string>{"W1", "W2", "W3"}));
    RunFrames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Cube("W2-1").IsVisuallyUnlocked());
}

TEST_F(LevelSelect, ARememberedCubeThatIsNotBuiltFallsBackToTheLastUnlockedOne)
{
    WonUpTo({"W1-1"});
    // No cube of the two built worlds answers to 11, so the choice falls to W1-2, which the win on
    // W1-1 has opened.
    Engine::PlayerPrefs::SetInt("ClassicTrack_last_selected", 11);
    Build();
    carousel->GotoLastSelectedLevels();
    RunFrames(20);
    EXPECT_EQ(Selected(), "W1-2");
    // The value for W1-1, which is not the fallback cube, so this half shows that a remembered
    // cube is really followed.
    Engine::PlayerPrefs::SetInt("ClassicTrack_last_selected", 1);
    carousel->GotoLastSelectedLevels();
    RunFrames(20);
    EXPECT_EQ(Selected(), "W1-1");
}

TEST_F(LevelSelect, ACubeShowsItsRecordAndTheGoldAnimationIsSkippedWhenAlreadyGold)
{
    WonUpTo({"W1-1"});
    Build();
    LevelViz& won = Cube("W1-1");
    EXPECT_EQ(won.ShownStars(), 1);
    EXPECT_TRUE(won.IsVisuallyUnlocked());
    EXPECT_FALSE(Cube("W1-3").IsVisuallyUnlocked());
    int calls = 0;
    carousel->SetCubeToGold([&] { ++calls; });
    // Even with no animation the callback must come, once and at once, since a caller may be
    // waiting on it to go on.
    EXPECT_EQ(calls, 1) << "not gold: nothing to animate";
}
