/*
 * Drives an EndOfLevelFlow through wins, button presses and tutorial play, and checks what it asks
 * of the menu and in which order. The menu is a recording double that runs each continuation
 * before it returns, so a chain of menu steps unfolds inside one call and the recorded list is the
 * order of the flow. Levels are played through the fixture's manager and screens, while the flow
 * gets the manager, the money, the menu and the gift once, at construction. Back, Next and Retry
 * only queue a job, so their tests must dispatch the main-thread queue before they look at the
 * list. Steps that follow a screen or a reward need frames or seconds to pass first.
 */
#include "tests/game/play/results/ScreensFixture.h"

#include "game/app/RootManager.h"
#include "game/frontend/results/EndOfLevelFlow.h"
#include "game/frontend/results/IEndOfLevelMenu.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/tutorial/TutorialBuilder.h"
#include "game/play/tutorial/TutorialManager.h"
#include "tests/support/TestSupport.h"

using namespace ZtTest;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::ThemeDefinition;
using Brindell::Zintar2::Definitions::TrackDefinition;
using Brindell::Zintar2::FrontEnd::CommitType;
using Brindell::Zintar2::FrontEnd::EndOfLevelFlow;
using Brindell::Zintar2::FrontEnd::IEndOfLevelMenu;
using Brindell::Zintar2::FrontEnd::VeilKind;

namespace
{
// A menu that does each step at once and writes down what it was asked.
class RecordingMenu : public IEndOfLevelMenu
{
  public:
    // The requests in the order they came. Tests compare the whole list or look for one entry, and
    // clear it first when earlier steps must not count.
    std::vector<std::string> calls;
    // Not owned: the level must outlive its use here. Null plays the part of a menu with no
    // selected level.
    const LevelDefinition* selected = nullptr;
    bool hasNext = true;
    // The last state asked for, which shows whether the player could press anything once a chain
    // has ended.
    bool blocked = false;

    void GoToLevelSection(Then _end) override { Step("levels", _end); }
    void GotoSubSection(const TrackDefinition&, Then _end) override { Step("track", _end); }
    bool HasNextLevel() const override { return hasNext; }
    const LevelDefinition* SelectedLevel() const override { return selected; }
    void SetCubeToGold(Then _then) override { Step("gold", _then); }
    void GotoNextItem(Then _then) override { Step("next item", _then); }
    void UnlockNextLevel(Then _then) override { Step("unlock next", _then); }
    void GotoItem(int _index, Then _then) override { Step("item " + std::to_string(_index), _then); }
    // Track and index go into the entry, so unlocking the right index on the wrong track still
    // fails a comparison.
    void UnlockLevelViz(const std::string& _track, int _index, Then _then) override
    {
        Step("unlock " + _track + " " + std::to_string(_index), _then);
    }
    void RefreshTrackButtonIndicatorPosition(const TrackDefinition&) override
    {
        calls.push_back("indicator");
    }
    void ApplyDragStartEffects() override { calls.push_back("drag"); }
    // Input is a flag and not a counter: "block", "block", "unblock" leaves it free, which the
    // Next chain relies on.
    void SetInputBlocked(bool _blocked) override
    {
        blocked = _blocked;
        calls.push_back(_blocked ? "block" : "unblock");
    }
    void ShowGameOverButtons() override { calls.push_back("buttons"); }
    void HideGameOverButtons() override { calls.push_back("no buttons"); }
    void ShowMainButton() override { calls.push_back("next button"); }
    void HideRetryButton() override { calls.push_back("no retry"); }
    void HideAllLabels() override { calls.push_back("no labels"); }
    void ShowAllLabels() override { calls.push_back("labels"); }
    // Recorded by the number of the enum value, so a test must build its expected entry from the
    // same number.
    void ChangeVeil(VeilKind _kind) override
    {
        calls.push_back("veil " + std::to_string(static_cast<int>(_kind)));
    }
    // Only the sign is kept: 0.5 gives "look up", while zero and below give "look down".
    void MoveLookAtTarget(float _up) override { calls.push_back(_up > 0.0f ? "look up" : "look down"); }
    void ShowHomeCounter() override { calls.push_back("counter"); }
    void HideHomeCounter() override { calls.push_back("no counter"); }
    void UpdateTheme(const ThemeDefinition&) override { calls.push_back("theme"); }
    void OnVictoryBackgroundShown() override { calls.push_back("backdrop"); }
    void OnVictoryBackgroundHidden() override { calls.push_back("no backdrop"); }

    // Matches a whole entry, so "buttons" is not found in a list that holds only "no buttons".
    bool Called(const std::string& _call) const
    {
        return std::find(calls.begin(), calls.end(), _call) != calls.end();
    }

  private:
    // The name is written down before the continuation runs. The other way round, nested steps
    // would be recorded first and a chain would read backwards.
    void Step(const std::string& _name, const Then& _then)
    {
        calls.push_back(_name);
        _then();
    }
};

// Wires a flow to the recording menu and the fixture's own manager, and offers a complete win as
// one call.
class EndOfLevel : public ScreensFixture
{
  protected:
    // The content name goes straight to the base fixture, so a derived fixture can run the same
    // flow on other levels.
    explicit EndOfLevel(const std::string& _content = "play") : ScreensFixture(_content)
    {
        flow = Engine::GameObject::Create("Flow")->AddComponent<EndOfLevelFlow>();
        // The flow keeps working with this menu by address. As a member it is already constructed
        // when this body runs.
        flow->Init(manager, money, &menu, gift);
        // Counts the victory's own end, so a test can tell it from an end that came by way of the
        // reward.
        manager->OnVictoryEnded.Subscribe([this](bool) { ++victoryEnds; });
    }
    // The selection is reached without an object and would outlast this test, so it is cleared for
    // the next one.
    ~EndOfLevel() override { Brindell::Zintar2::FrontEnd::LevelSelection::Select(nullptr, nullptr); }

    // A level won right to its end, its victory screen tapped once the count is over.
    void Win(const std::string& _level, int _swipes)
    {
        // The level is started before the menu's selection is set, because the manager's current
        // definition is the started level only from then on.
        Start(_level);
        menu.selected = manager->LevelDefinition();
        for (int swipe = 0; swipe < _swipes; ++swipe)
            ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
        // The count has to be over before the tap, so frames run until the screen says it is
        // waiting for one.
        ASSERT_TRUE(FramesUntil([this] { return screens.victory->IsWaitingForTap(); }));
        screens.victory->OnFullScreenButtonClicked();
    }

    RecordingMenu menu;
    EndOfLevelFlow* flow = nullptr;
    int victoryEnds = 0;
};
} // namespace

TEST_F(EndOfLevel, AVictoryWithDiamondsEndsOnlyAfterTheRewardIsShown)
{
    // Read before the level is played, so the test depends on the gain and not on the profile's
    // starting balance.
    const int before = Profile().Diamonds;
    Win("l1", 5); // three stars and the gold cube: a reward
    // The diamonds are the profile's from the victory on, before any screen shows them.
    const int won = Profile().Diamonds;
    EXPECT_GT(won, before);
    // The gold cube first, then its tap, then the reward.
    ASSERT_TRUE(FramesUntil([this] { return screens.goldCube->IsWaitingForTap(); }));
    // This tap starts the reward. Directly after it, with no frame run, the money is already
    // animating, the flow holds its callback and the buttons are still held back.
    screens.goldCube->OnTapAnywhereCallback();
    EXPECT_TRUE(money->IsAnimating());
    EXPECT_TRUE(flow->HasPendingDiamondsCallback());
    EXPECT_FALSE(menu.Called("buttons"));
    ASSERT_TRUE(FramesUntil([this] { return !money->IsAnimating(); }));
    EXPECT_EQ(Profile().Diamonds, won) << "the reward screen adds nothing more";
    // The end of the animation is not yet the end of the flow: the buttons and the camera move get
    // another half second to arrive.
    Seconds(0.5);
    EXPECT_TRUE(menu.Called("buttons"));
    EXPECT_TRUE(menu.Called("next button"));
    EXPECT_TRUE(menu.Called("look down"));
    EXPECT_FALSE(flow->HasPendingDiamondsCallback());
    // The reward's end takes the place of the victory's own end: the buttons come once.
    EXPECT_EQ(std::count(menu.calls.begin(), menu.calls.end(), "buttons"), 1);
    EXPECT_EQ(victoryEnds, 0);
}

// The first win is there only to use up the stars and the gold cube of the level, the second is
// the one under test.
TEST_F(EndOfLevel, AVictoryWithoutNewStarsGoesStraightToTheButtons)
{
    Win("l1", 5);
    ASSERT_TRUE(FramesUntil([this] { return screens.goldCube->IsWaitingForTap(); }));
    screens.goldCube->OnTapAnywhereCallback();
    ASSERT_TRUE(FramesUntil([this] { return !money->IsAnimating(); }));
    Seconds(0.5);
    // Drops the steps of the first win, otherwise its "buttons" entry would satisfy the check at
    // the end.
    menu.calls.clear();
    const int before = Profile().Diamonds;
    // The same level again: nothing new, so no reward screen.
    manager->Retry();
    for (int swipe = 0; swipe < 5; ++swipe)
        ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
    ASSERT_TRUE(FramesUntil([this] { return screens.victory->IsWaitingForTap(); }));
    screens.victory->OnFullScreenButtonClicked();
    // Checked right after the tap, before time passes, at the moment a reward would have begun.
    EXPECT_FALSE(money->IsAnimating());
    Seconds(0.5);
    EXPECT_TRUE(menu.Called("buttons"));
    EXPECT_EQ(Profile().Diamonds, before);
}

TEST_F(EndOfLevel, TheDailyGiftNeverEndsAVictory)
{
    for (CommitType type : {CommitType::Daily, CommitType::Purchase})
    {
        // Each gift is waited out before the next, so the two kinds of commit are seen apart. With
        // no victory behind it, the end of the reward must leave the buttons alone.
        flow->OnDiamondsNeededCallback(5, type);
        ASSERT_TRUE(FramesUntil([this] { return !money->IsAnimating(); }));
    }
    Seconds(0.5);
    EXPECT_FALSE(menu.Called("buttons"));
    EXPECT_EQ(victoryEnds, 0);
}

TEST_F(EndOfLevel, BackNextAndRetryRunAsOneJobEachThroughTheQueue)
{
    Start("l1");
    menu.selected = manager->LevelDefinition();
    // One button and the complete list of menu steps its job must produce, in order.
    struct Case
    {
        std::function<void()> press;
        std::vector<std::string> steps;
    };
    // Next on "l1" blocks twice and unblocks once. The rows also have an order to keep: Retry
    // comes last because the check after the loop looks at the state it leaves in the manager.
    const Case cases[] = {
        {[this] { flow->OnBackInGameButtonCallback(); },
         {"block", "levels", "gold", "unlock next", "unblock"}},
        {[this] { flow->OnNextButtonCallback(); },
         {"block", "levels", "block", "gold", "drag", "next item", "unlock next", "unblock"}},
        {[this] { flow->OnRetryButtonCallback(); }, {"no counter", "no buttons", "labels", "veil 0"}},
    };
    for (const Case& row : cases)
    {
        menu.calls.clear();
        row.press();
        // The second press must not queue a second job. If it did, the steps below would appear
        // twice and the comparison would fail.
        row.press();
        // Nothing happens inside the press: the work waits for the queue.
        EXPECT_TRUE(menu.calls.empty());
        EXPECT_TRUE(flow->HasPendingJob());
        // Runs the waiting job here and now. As the menu answers at once, the whole chain is over
        // when this returns.
        Brindell::Zintar2::App::RootManager::MainThreadDispatcher().DispatchAllJobs();
        EXPECT_EQ(menu.calls, row.steps);
        EXPECT_FALSE(menu.blocked);
    }
    EXPECT_TRUE(manager->IsRetry());
}

// Four different reasons to stay put, all ending in the same short chain.
TEST_F(EndOfLevel, NextWhereThereIsNoNextLevelToGoToLeavesTheSelectionOnItAndTheInputFree)
{
    Start("l2");
    // A daily level that lost its date cannot be placed again in its carousel.
    Brindell::Zintar2::Definitions::RecurrentLevelDefinition dateless;
    struct Case
    {
        const char* what;
        const LevelDefinition* selected;
        bool hasNext;
    };
    // The first two rows use the same level and differ in what the menu says: with true the level
    // itself has nothing to unlock, with false the menu has no next item.
    const Case cases[] = {
        {"a level that unlocks no next level", manager->LevelDefinition(), true},
        {"the last level of its track", manager->LevelDefinition(), false},
        {"a daily level without its date", &dateless, true},
        {"no selected level", nullptr, true},
    };
    for (const Case& row : cases)
    {
        menu.selected = row.selected;
        menu.hasNext = row.hasNext;
        menu.calls.clear();
        flow->OnNextButtonCallback();
        Brindell::Zintar2::App::RootManager::MainThreadDispatcher().DispatchAllJobs();
        // Compared with Next on "l1", the second "block", "drag", "next item" and "unlock next"
        // are gone, while the closing "unblock" must still come.
        EXPECT_EQ(menu.calls, (std::vector<std::string>{"block", "levels", "gold", "unblock"})) << row.what;
        EXPECT_FALSE(menu.blocked) << row.what;
    }
}

TEST_F(EndOfLevel, TheTutorialsOwnVictoryChangesNothingInTheMenu)
{
    // With this flag false the ended victory counts as the tutorial's. The half second below gives
    // delayed steps a chance to show up before the list is found empty.
    Profile().HasSeenTutorial = false;
    flow->OnVictoryEndedCallback(false);
    Seconds(0.5);
    EXPECT_TRUE(menu.calls.empty());
}

TEST_F(EndOfLevel, GoingToALevelOfAnotherTrackEndsOnItAndGivesTheInputBack)
{
    const TrackDefinition* track = LevelsContent::Level("c1").World()->Track();
    ASSERT_NE(track, nullptr);
    // Runs inside the call, without the queue. The list shows two blocked stretches: the first
    // leaves the level and moves on, the second goes to the track, its indicator and item 1, and
    // unlocks that item.
    flow->OnGotoItButtonCallback(*track, 1);
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"block", "levels", "drag", "gold", "next item",
                                                    "unlock next", "unblock", "block", "track", "indicator",
                                                    "item 1", "unlock ChallengeTrack 1", "unblock"}));
    EXPECT_FALSE(manager->isInGame);
}

TEST_F(EndOfLevel, AskingForTheUnlockPopupOfALevelThatUnlocksNoOtherTrackGoesOnAtOnce)
{
    Start("l2");
    bool closed = false;
    // No frame runs between the request and the check, so the callback must be called before this
    // returns.
    manager->ShowUnlockPopup([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screens.unlock->IsOpen());
}

namespace
{
// The shipped content from a fresh profile: the tutorial played right, then the level it leads to.
class AfterTheTutorial : public EndOfLevel
{
  protected:
    // The base constructor has set up the manager and the flow by the time the tutorial is built
    // on that manager.
    AfterTheTutorial() : EndOfLevel(ContentDir().string())
    {
        Profile().HasSeenTutorial = false;
        Brindell::Zintar2::Tutorial::TutorialBuilder::Build(*manager, nullptr);
    }
    // The tutorial is held statically, so it is ended here, while the base fixture and its manager
    // still exist.
    ~AfterTheTutorial() override { Brindell::Zintar2::Tutorial::TutorialManager::EndTutorial(); }

    // Plays one room with a right or a wrong answer. It returns false when the room does not open
    // for input within 900 frames, or when a wrong answer is asked for and each direction is
    // valid.
    bool Answer(bool _right)
    {
        if (!FramesUntil([this] { return manager->canInteract && manager->isInGame; }, 900))
            return false;
        const auto solutions = manager->CurrentRoomDescription()->GetSolutionDirections();
        Swipe swipe{};
        // The empty test comes first because front() on an empty list is undefined. When the
        // conversion succeeds it also fills swipe, which the last lines send.
        if (_right && (solutions.empty() ||
                       !Brindell::Zintar2::Levels::Generation::TokenExtensions::ExTryToSwipeDirection(
                           solutions.front(), swipe)))
        {
            // The right answer here is no swipe at all: the room is left alone until the room
            // number changes or the game is over.
            const int room = manager->CurrentRoom();
            return FramesUntil([&] { return manager->CurrentRoom() != room || manager->IsGameOver(); }, 900);
        }
        // If up is the only valid direction, the loop passes over it and swipes right.
        if (!_right)
        {
            // The first direction that does not obey.
            for (Swipe wrong : {Swipe::Up, Swipe::Right, Swipe::Down, Swipe::Left})
            {
                Token token =
                    Brindell::Zintar2::Levels::Generation::TokenExtensions::FromSwipeDirection(wrong);
                if (!manager->IsDirectionValid(token))
                {
                    manager->OnSwipeCallback(wrong);
                    return true;
                }
            }
            return false;
        }
        manager->OnSwipeCallback(swipe);
        return true;
    }
    // Leaves the player in the level that follows the tutorial. The tutorial is started before its
    // level, and three rooms are then answered right.
    void PastTheTutorial()
    {
        Brindell::Zintar2::Tutorial::TutorialManager::StartTutorial();
        Start("WorldBasics-1");
        for (int room = 0; room < 3; ++room)
        {
            // The third room comes only after a click, so the tutorial must be waiting for one
            // before it is given.
            if (room == 2)
            {
                ASSERT_TRUE(FramesUntil(
                    []
                    {
                        const auto* tutorial = Brindell::Zintar2::Tutorial::TutorialManager::Instance();
                        return tutorial != nullptr && tutorial->WaitingForClick();
                    }));
                Brindell::Zintar2::Tutorial::TutorialManager::ContinueWithClick();
            }
            ASSERT_TRUE(Answer(true)) << "tutorial room " << room << " at " << manager->CurrentRoom();
        }
        ASSERT_TRUE(FramesUntil(
            []
            {
                return Brindell::Zintar2::Tutorial::TutorialManager::Phase() ==
                       Brindell::Zintar2::Tutorial::TutorialPhase::PostTutorialLevel;
            }));
        // The chosen level goes on at once with its first room.
        menu.selected = manager->LevelDefinition();
    }
};
} // namespace

TEST_F(AfterTheTutorial, AGameOverForcesTheRetryButtonAndAVictoryHidesIt)
{
    PastTheTutorial();
    // Hidden beforehand, so the button can only be visible afterwards because the game over forced
    // it.
    Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::SetVisibilityFlag(
        Brindell::Zintar2::FrontEnd::UIElements::RetryButton, false);
    // A death in the first generated room: the offer, refused, closes the level unfinished.
    ASSERT_TRUE(FramesUntil([this] { return manager->CurrentRoom() >= 0 && manager->canInteract; }, 900));
    ASSERT_TRUE(Answer(false));
    ASSERT_TRUE(FramesUntil([this] { return screens.gameOver->IsOffering(); }));
    Seconds(1.5);
    screens.gameOver->OnNoThanksButtonClicked();
    Seconds(0.5);
    EXPECT_TRUE(Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::CanBeVisible(
        Brindell::Zintar2::FrontEnd::UIElements::RetryButton));
    EXPECT_TRUE(menu.Called("buttons"));
    EXPECT_FALSE(menu.Called("no retry"));

    // The victory is reported straight to the flow, without playing one, and must be the sole
    // source of the "no retry" entry.
    menu.calls.clear();
    flow->OnVictoryEndedCallback(false);
    Seconds(0.5);
    EXPECT_TRUE(menu.Called("no retry"));
}

TEST_F(EndOfLevel, ComingBackToALostLevelFromTheCollectionsPutsTheGameOverLookBack)
{
    Start("l1");
    // The game over screen is opened directly, as the test is about returning to it and not about
    // losing.
    screens.gameOver->ShowGameOver(0);
    Seconds(0.5);
    menu.calls.clear();
    // The look must be back as soon as this returns: no time passes before the checks.
    screens.gameOver->OnGameBack();
    EXPECT_TRUE(menu.Called("buttons"));
    EXPECT_TRUE(menu.Called("veil " + std::to_string(static_cast<int>(VeilKind::GameOver))));
    EXPECT_TRUE(screens.gameOver->gameOverText->IsShown());
}
