/*
 * Checks the two clocks that can answer for the player, the timer of a single room and the timer
 * of a whole level, and how a double tap speeds up the waiting. The tests first pass the built-in
 * room, which has no timer, and then compare clock readings taken before and after an event.
 * Engine time serves for waits at normal speed and unscaled time for boosted ones, because a boost
 * changes the time scale. Tolerances are given in frames of 1/30 s, since a timer is only looked
 * at once per frame.
 */
#include "tests/game/play/PlayFixture.h"

#include "game/app/SettingsManager.h"

#include <cmath>

using namespace ZtTest;
using Brindell::Zintar2::Game::TimerType;

namespace
{
class Timers : public PlayFixture
{
  protected:
    // Past the built-in first room, with the first generated room open.
    void EnterFirstRoom()
    {
        // The built-in first room has a single door, up, so this swipe fits every level used here.
        ASSERT_TRUE(SwipeWhenOpen(Swipe::Up));
        ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->CurrentRoom() == 0; }));
    }
    // The key ends in C1; the tests on the level with a level timer mask a key of their own that
    // ends in TA.
    void SeeDoubleTapExplanation() { Profile().MaskTutorial("tutorial.double_tap.C1"); }
};
} // namespace

TEST_F(Timers, WithoutInputTheRoomTimerAnswersNothingOnceInTheFirstFrameAtItsEnd)
{
    Start("c1"); // rooms of [up]: waiting is wrong
    EnterFirstRoom();
    ASSERT_EQ(manager->RunningTimerType(), TimerType::room);
    ASSERT_TRUE(FramesUntil([this] { return manager->TimeSpent() >= manager->PlayTime(); }));
    // The frame that crossed the limit does not judge yet.
    EXPECT_FALSE(manager->IsGameOver());
    Frames(1);
    EXPECT_TRUE(manager->IsGameOver());
    EXPECT_TRUE(Contains("continue offer 0"));
    EXPECT_EQ(manager->RunningTimerType(), TimerType::none);
}

TEST_F(Timers, ADoubleTapCountsOnlyOnceTheExplanationWasSeenWithTheSwitchOnInAGeneratedRoom)
{
    struct Case
    {
        bool explanationSeen;
        bool switchOn;
        bool inFirstRoom;
        bool boosted;
    };
    // The first case meets all three conditions, and each of the others breaks just one of them.
    const std::vector<Case> cases = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {true, true, true, false},
    };
    for (const Case& c : cases)
    {
        // The profile keeps what was seen from one case to the next, so it is emptied first.
        Profile().ResetAllMaskedTutorials();
        if (c.explanationSeen)
            SeeDoubleTapExplanation();
        Brindell::Zintar2::App::SettingsManager::SetDoubleTapEnabled(c.switchOn);
        Start("c1");
        if (!c.inFirstRoom)
            EnterFirstRoom();
        manager->OnDoubleTapCallback();
        EXPECT_EQ(manager->TimeBoostMode() != GameManager::TimerBoostMode::None, c.boosted)
            << c.explanationSeen << c.switchOn << c.inFirstRoom;
        // A tap that counts also closes the input; one that is ignored leaves the room open for a
        // swipe.
        EXPECT_EQ(manager->canInteract, !c.boosted);
        manager->Retry();
    }
}

TEST_F(Timers, ADoubleTapLetsTheRestOfTheRoomTimePassInAThirdOfASecondAtTripleSpeed)
{
    SeeDoubleTapExplanation();
    Start("c1");
    EnterFirstRoom();
    const float remaining = manager->PlayTime() - manager->TimeSpent();
    manager->OnDoubleTapCallback();
    // The scale is chosen so that whatever is left takes 0.35 s: with 2.1 s remaining it would be
    // 2.1 / 0.35 = 6.
    EXPECT_NEAR(manager->PlayTimeScale(), remaining / 0.35f, 1e-4f);
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
    // The unscaled clock is needed here: at triple speed the same 0.35 s would read as 1.05 s of
    // engine time.
    const double tappedAt = Engine::Time::unscaledTime;
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    // Two frames of slack, because one frame crosses the limit and the next one judges.
    EXPECT_NEAR(Engine::Time::unscaledTime - tappedAt, 0.35, 2.0 / 30); // frames of 1/30 s
    // The death ends the boost.
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
    EXPECT_EQ(manager->PlayTimeScale(), 1.0f);
}

TEST_F(Timers, UnderALevelTimerTheNothingTimerSettlesARoomWhoseAnswerIsWaiting)
{
    // Time attack with rooms nothing, nothing, up: ten seconds for the level.
    Start("ta");
    EnterFirstRoom();
    ASSERT_EQ(manager->RunningTimerType(), TimerType::level);
    const float wait = manager->GetRoomTimeForNothingTimer();
    // The room's own time counts only above a floor of 1.4 s: a room time of 1.0 would give a wait
    // of 1.4, one of 2.0 a wait of 2.0.
    EXPECT_EQ(wait, std::max(1.4f, manager->CurrentRoomDescription()->GetRoomTime(0.6f)));
    const double openedAt = Engine::Time::time;
    ASSERT_TRUE(FramesUntil([this] { return manager->CurrentRoom() == 1; }));
    EXPECT_NEAR(Engine::Time::time - openedAt, wait, 1.0 / 30 + 1e-6);
    EXPECT_FALSE(manager->IsGameOver());
}

TEST_F(Timers, UnderALevelTimerADoubleTapAnswersWaitingAThirdOfASecondLater)
{
    Profile().MaskTutorial("tutorial.double_tap.TA");
    Start("ta");
    EnterFirstRoom();
    // Lets part of the wait pass first, so that the 0.35 s below is clearly counted from the tap
    // and not from the opening of the room.
    Frames(3);
    const double tappedAt = Engine::Time::unscaledTime;
    manager->OnDoubleTapCallback();
    ASSERT_TRUE(FramesUntil([this] { return manager->CurrentRoom() == 1; }));
    EXPECT_NEAR(Engine::Time::unscaledTime - tappedAt, 0.35, 1.0 / 30 + 1e-6);
}

TEST_F(Timers, UnderALevelTimerADoubleTapInASwipeRoomSpendsTheWaitAndReopensTheRoom)
{
    Profile().MaskTutorial("tutorial.double_tap.TA");
    Start("ta");
    EnterFirstRoom();
    // Rooms 0 and 1 are answered by waiting and pass without input; room 2 is the first that needs
    // a swipe.
    ASSERT_TRUE(FramesUntil([this] { return manager->CurrentRoom() == 2 && manager->canInteract; }));
    ASSERT_FALSE(manager->IsDirectionValid(Token::nothing));
    const float spentBefore = manager->TimeSpent();
    const float wait = manager->GetRoomTimeForNothingTimer();
    const double tappedAt = Engine::Time::unscaledTime;
    manager->OnDoubleTapCallback();
    EXPECT_FALSE(manager->canInteract);
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract; }));
    EXPECT_NEAR(Engine::Time::unscaledTime - tappedAt, 0.35, 2.0 / 30);
    // The level timer is charged the whole wait although only about 0.35 s really went by, so the
    // tap saves no level time.
    EXPECT_NEAR(manager->TimeSpent() - spentBefore, wait, 0.2f);
    EXPECT_EQ(Engine::Time::timeScale, 1.0f);
    // Waiting is wrong in this room, yet the boosted wait is not judged as an answer: the room
    // stays the same and can still be swiped.
    EXPECT_EQ(manager->CurrentRoom(), 2);
    EXPECT_FALSE(manager->IsGameOver());
}

TEST_F(Timers, ASpentLevelTimerAnswersEachWaitingRoomUntilOneNeedsASwipeAndThenRefusesTheContinue)
{
    Start("ta");
    EnterFirstRoom();
    // Spends the level's time in one step while room 0 is open.
    manager->SetTimeSpent(manager->PlayTime());
    // The limit of 30 frames is too short for two normal waits of at least 1.4 s, so rooms 0 and 1
    // must be settled by the spent timer.
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }, 30));
    // Rooms 0 and 1 wait and are right; room 2 needs a swipe.
    EXPECT_EQ(manager->CurrentRoom(), 2);
    EXPECT_FALSE(manager->ShouldShowContinue());
    EXPECT_TRUE(Contains("game over 2"));
}
