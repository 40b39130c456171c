/*
 * Checks how an attempt is set up and carried on: which level and timer a start gives, what a
 * retry clears, how messages hold play and how far the auto player goes. The tests drive the
 * manager through its callbacks and step frames by hand, then compare its state with the trace.
 * What is checked right after a call, with no frame in between, has to happen inside that call.
 */
#include "tests/game/play/PlayFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/UIElement.h"
#include "game/play/AutoPlayManager.h"

using namespace ZtTest;
using Brindell::Zintar2::Game::AutoPlayManager;
using Brindell::Zintar2::Game::TimerType;
using Brindell::Zintar2::Levels::Modifiers::MessageContext;
using Brindell::Zintar2::Levels::Modifiers::MessageData;

namespace
{
class PlaySetUp : public PlayFixture
{
};
} // namespace

TEST_F(PlaySetUp, BeforeTheFirstRunTutorialIsSeenTheTutorialLevelIsPlayedWithATimerOnlyInItsThirdRoom)
{
    Profile().HasSeenTutorial = false;
    Start("c1");
    EXPECT_EQ(manager->LevelDefinition(), &LevelsContent::Level("Tutorial"));
    // No built-in first room: the first generated room is on at once.
    EXPECT_EQ(manager->CurrentRoom(), 0);
    EXPECT_TRUE(manager->canInteract);
    const std::vector<TimerType> expected = {TimerType::none, TimerType::none, TimerType::room};
    for (int room = 0; room < 3; ++room)
    {
        // Waiting for the room number as well keeps the loop from reading the timer of the room
        // just answered.
        ASSERT_TRUE(FramesUntil([&] { return manager->canInteract && manager->CurrentRoom() == room; }));
        EXPECT_EQ(manager->RunningTimerType(), expected[static_cast<std::size_t>(room)]) << room;
        manager->OnSwipeCallback(Swipe::Up);
    }
    // The tutorial level ends without the built-in last room.
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory 3"); }));
    EXPECT_FALSE(manager->CurrentRoomDescription()->Rule().IsNothing());
}

TEST_F(PlaySetUp, ADeathInTheTutorialAlwaysContinuesByItself)
{
    Profile().HasSeenTutorial = false;
    Start("c1");
    // No wait is needed before this swipe, since the tutorial level opens its first room within
    // Start.
    manager->OnSwipeCallback(Swipe::Left);
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    EXPECT_FALSE(Contains("continue offer 0"));
    // Nobody calls OnContinueCallback here; frames alone bring play back, and the continue count
    // stays at 0.
    ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver() && manager->canInteract; }));
    EXPECT_EQ(manager->Continues(), 0);
}

TEST_F(PlaySetUp, RetryStartsAFreshAttemptOnTheSameLevel)
{
    Start("c1");
    // Seven swipes clear the opening room and rooms 0 to 5, so the wrong one falls in room 6. The
    // death and the continue give Retry a count and a gold to clear.
    for (int room = 0; room < 7; ++room)
        ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
    ASSERT_TRUE(SwipeWhenOpen(Swipe::Left));
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    manager->OnContinueCallback();
    ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver(); }));
    ASSERT_EQ(manager->Continues(), 1);
    ASSERT_TRUE(manager->WillHaveGold());

    manager->Retry();
    EXPECT_TRUE(manager->IsRetry());
    EXPECT_EQ(manager->Continues(), 0);
    EXPECT_FALSE(manager->WillHaveGold());
    EXPECT_EQ(manager->StarsSpawned(), (std::array<bool, 3>{false, false, false}));
    // -1 is the built-in opening room, so the retry begins before the first generated room.
    EXPECT_EQ(manager->CurrentRoom(), -1);
    EXPECT_EQ(manager->LevelDefinition(), &LevelsContent::Level("c1"));
}

TEST_F(PlaySetUp, OnlyTheNewestMessageOfARoomStartIsShownForOneSecondWhilePlayHolds)
{
    Engine::UI::UIElement veil("Veil");
    Engine::UI::UIElement label("Message");
    // The manager keeps plain pointers to these locals and outlives the test body, so both are set
    // back to null before the test ends.
    manager->blackBackground = &veil;
    manager->messageText = &label.AddComponent<Engine::UI::Label>();
    Start("c1");
    EXPECT_FALSE(veil.ActiveSelf());
    EXPECT_FALSE(label.ActiveSelf());
    manager->OnMessageEmittedByModifierCallback({"game.messages.harder", MessageContext::roomStart});
    manager->OnMessageEmittedByModifierCallback({"game.messages.later", MessageContext::roomEnd});
    manager->OnMessageEmittedByModifierCallback({"game.messages.faster", MessageContext::roomStart});
    bool continued = false;
    // Of the two roomStart messages the later one is shown and the earlier dropped; the roomEnd
    // message stays queued for its own context.
    manager->ContinueAfterMessage(MessageContext::roomStart, [&] { continued = true; });
    EXPECT_EQ(manager->ShownMessageKey(), "game.messages.faster");
    EXPECT_TRUE(veil.ActiveSelf());
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_FALSE(manager->isInGame);
    ASSERT_EQ(manager->Messages().size(), 1u);
    EXPECT_EQ(manager->Messages()[0].i18nKey, "game.messages.later");
    // 27 frames, then 6 more: the 30 frames of one second end between the two checks.
    Seconds(0.9);
    EXPECT_FALSE(continued);
    Seconds(0.2);
    EXPECT_TRUE(continued);
    EXPECT_TRUE(manager->isInGame);
    EXPECT_TRUE(manager->ShownMessageKey().empty());
    EXPECT_FALSE(veil.ActiveSelf());
    manager->blackBackground = nullptr;
    manager->messageText = nullptr;
    // Nothing pending for that context: the continuation runs at once.
    bool atOnce = false;
    // The queued roomEnd message does not count here, and no frame is run before the check, so the
    // continuation must run inside the call.
    manager->ContinueAfterMessage(MessageContext::roomStart, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(PlaySetUp, TheAutoPlayerAnswersRightUntilTheFirstThresholdOutsideTheEarlyClassicLevels)
{
    struct Case
    {
        const char* level;
        int automaticContinueMaxLevel;
        int expectedLastRoom;
        const char* outcome;
    };
    // For "l1", whose first threshold is 2, the player stops being right in room 2. With the
    // parameter at 5 LastRoom() is 0, yet the level is played through to its victory, so 0 there
    // sets no room to fail in.
    const std::vector<Case> cases = {
        {"l1", 0, 2, "continue offer 2"},
        {"l1", 5, 0, "victory 4"},
        {"c2", 0, 1, "continue offer 1"}, // its waiting rooms are left to the timer
        {"reverse", 0, 1, "continue offer 1"},
    };
    // A static switch, turned off again at the end so that it does not reach other tests.
    AutoPlayManager::debugShortcutEnabled = true;
    auto* autoPlayer = host->AddComponent<AutoPlayManager>(*manager);
    for (const Case& c : cases)
    {
        // "c2" and "reverse" end in the same entry, so without this the last case would pass on
        // the trace of the one before.
        trace.clear();
        // Set before Start, because LastRoom() is checked right after it with no frame in between.
        SetParameter(Brindell::Zintar2::Settings::RemoteParameters::AutomaticContinueMaxLevel,
                     c.automaticContinueMaxLevel);
        Start(c.level);
        EXPECT_EQ(autoPlayer->LastRoom(), c.expectedLastRoom) << c.level;
        EXPECT_TRUE(FramesUntil([&] { return Contains(c.outcome); }, 900)) << c.level << " " << c.outcome;
    }
    AutoPlayManager::debugShortcutEnabled = false;
}
