/*
 * Plays short levels through the play manager, one frame at a time, and checks how an answer in
 * one room leads to the next room, to victory, or to a death and a continue. A test starts a level
 * by its id, gets through rooms with AnswerRight and then polls with FramesUntil, because an
 * answer takes several frames to work through. Rooms are numbered from -1, the built-in first
 * room, so a count of answers is one more than the count of generated rooms answered. What
 * happened on the way is read back from the manager, from the fixture's trace of event lines and
 * from its list of star bonuses.
 */
#include "tests/game/play/PlayFixture.h"

#include "game/levels/TokenExtensions.h"
#include "game/play/cube/GameCubeBuilder.h"

using namespace ZtTest;
using Brindell::Zintar2::Game::TimerType;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
class RoomFlow : public PlayFixture
{
  protected:
    // Swipes the first right direction of each open room, as many times as asked.
    void AnswerRight(int _rooms)
    {
        // The helper returns as soon as the last answer is given, while the walk may still be on.
        // A test that needs the next room open has to wait for it itself. A failed ASSERT in here
        // leaves only this helper, not the test that called it.
        for (int room = 0; room < _rooms; ++room)
        {
            ASSERT_TRUE(FramesUntil([this] { return manager->canInteract && manager->isInGame; }));
            // Any listed direction is a right answer; taking the first keeps the run repeatable.
            // The list must not be empty.
            const Token answer = manager->CurrentRoomDescription()->GetSolutionDirections().front();
            Swipe direction{};
            // The conversion fails for an answer that has no swipe, which sends the room to the
            // waiting branch below.
            if (TokenExtensions::ExTryToSwipeDirection(answer, direction))
            {
                manager->OnSwipeCallback(direction);
                continue;
            }
            // Waiting is the answer: the timer gives it.
            const int waitedRoom = manager->CurrentRoom();
            // A new room number shows that the timer's answer was taken. Game over also ends the
            // wait, so a run that stops here does not use up all the frames.
            ASSERT_TRUE(
                FramesUntil([&] { return manager->CurrentRoom() != waitedRoom || manager->IsGameOver(); }));
        }
    }
};
} // namespace

TEST_F(RoomFlow, ALevelPlayedRightFromTheFirstRoomEndsInVictoryOnTheBuiltInLastRoom)
{
    Start("l1");
    // The built-in first room: one plain door up, no timer.
    EXPECT_EQ(manager->CurrentRoom(), -1);
    EXPECT_EQ(manager->RunningTimerType(), TimerType::none);
    EXPECT_TRUE(manager->CurrentRoomDescription()->IsValid(Token::up));
    EXPECT_FALSE(manager->CurrentRoomDescription()->IsValid(Token::left));
    EXPECT_TRUE(Contains("entered 0")); // raised by every set-up, though the first room is -1

    // Five answers cover room -1 and the generated rooms 0 to 3. Room 4 is reached but not
    // answered, so the victory is reported with number 4.
    AnswerRight(5);
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory 4"); }));
    EXPECT_TRUE(Contains("started"));
    for (int room = 0; room < 4; ++room)
        EXPECT_TRUE(Contains("entered " + std::to_string(room))) << room;
    EXPECT_EQ(manager->CurrentRoom(), 4);
    EXPECT_TRUE(manager->CurrentRoomDescription()->Rule().IsNothing());
    EXPECT_EQ(manager->CurrentRoomDescription()->Doors(),
              Brindell::Zintar2::Levels::Generation::DoorColors(Token::transparent));
    EXPECT_TRUE(manager->IsGameOver());
    EXPECT_FALSE(manager->canInteract);
    EXPECT_TRUE(manager->WillHaveGold());
    EXPECT_EQ(manager->GetStarLevel(4), 3);
}

TEST_F(RoomFlow, InputIsClosedFromTheAnswerUntilTheNextRoomOpens)
{
    Start("l1");
    AnswerRight(1);
    // No frame has run since the swipe, so the callback itself must have closed the input.
    EXPECT_FALSE(manager->canInteract);
    const int roomBefore = manager->CurrentRoom();
    manager->OnSwipeCallback(Swipe::Left); // ignored: the walk is on
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract; }));
    // The room number read during the walk was still the old one, so exactly one step forward
    // means that the second swipe was neither judged nor kept for later.
    EXPECT_EQ(manager->CurrentRoom(), roomBefore + 1);
    EXPECT_FALSE(manager->IsGameOver());
}

TEST_F(RoomFlow, TheReactionTimeIsTakenAtTheSwipeAndNotInTheFirstRoom)
{
    Start("l1");
    AnswerRight(1);
    // The largest float stands for no time recorded yet; the swipe in room -1 must leave it
    // untouched.
    EXPECT_EQ(manager->BestReactionTimeSeconds(), std::numeric_limits<float>::max());
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract; }));
    Frames(6); // 0.2 s in the open room
    manager->OnSwipeCallback(Swipe::Up);
    // Recorded before the walk ends.
    EXPECT_NEAR(manager->BestReactionTimeSeconds(), 0.2f, 1e-4f);
    // One sample after two swipes: the first room stays out of the average as well.
    EXPECT_EQ(manager->AverageReactionTime().baseCount, 1);
}

TEST_F(RoomFlow, ARightNothingKeepsTheFaceAndFetchesTheNextRoomInTheSameFrame)
{
    // Rooms: nothing, up, nothing, up.
    Start("c2");
    // Passes room -1, so that room 0, the first one answered by waiting, is open.
    AnswerRight(1);
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract; }));
    ASSERT_EQ(manager->CurrentRoom(), 0);
    ASSERT_TRUE(manager->CurrentRoomDescription()->Rule().IsNothing());
    // Without old lines in the trace, the search below can only stop at an event raised from here
    // on.
    trace.clear();
    ASSERT_TRUE(FramesUntil([this] { return Contains("entering 1"); }));
    // The expiry answers nothing right; the next room comes at the end of that very frame.
    EXPECT_FALSE(manager->IsGameOver());
    // A trace line begins with the number of its frame, followed by a space.
    const std::string enteringFrame = trace.back().substr(0, trace.back().find(' '));
    EXPECT_EQ(Engine::Time::frameCount, std::stoll(enteringFrame));
    EXPECT_EQ(manager->RunningTimerType(), TimerType::room);
    // Room 1 starts from zero at once; nothing of the time spent in room 0 carries over.
    EXPECT_EQ(manager->TimeSpent(), 0.0f);
}

TEST_F(RoomFlow, StarBonusesFlyOnTheAnswerToTheThresholdRoomAFifthOfASecondApart)
{
    struct Case
    {
        const char* level;
        int answeredRooms; // generated rooms answered
        // The star's number and the delay its bonus is raised with, in the order expected.
        std::vector<std::pair<int, float>> bonuses;
    };
    // In l1 the second and third generated rooms each bring one bonus, both without delay. In l3
    // two answers bring both bonuses, and the second is held back by 0.15 so that they do not fly
    // together.
    const std::vector<Case> cases = {
        {"l1", 1, {}},
        {"l1", 2, {{1, 0.0f}}},
        {"l1", 3, {{1, 0.0f}, {2, 0.0f}}},
        {"l3", 2, {{1, 0.0f}, {2, 0.15f}}},
    };
    for (const Case& c : cases)
    {
        // The list lives in the fixture and would otherwise still hold the bonuses of the case
        // before.
        starBonuses.clear();
        Start(c.level);
        // The extra answer is for the built-in first room, which is not counted in the case.
        AnswerRight(1 + c.answeredRooms);
        ASSERT_TRUE(FramesUntil([this] { return manager->canInteract || manager->IsGameOver(); }));
        ASSERT_EQ(starBonuses.size(), c.bonuses.size()) << c.level << " " << c.answeredRooms;
        for (std::size_t index = 0; index < c.bonuses.size(); ++index)
        {
            EXPECT_EQ(starBonuses[index].first, c.bonuses[index].first);
            EXPECT_NEAR(starBonuses[index].second, c.bonuses[index].second, 1e-6f);
        }
    }
}

TEST_F(RoomFlow, TheSameSeedAndAnswersReplayTheSameRooms)
{
    std::vector<std::string> firstRun;
    std::vector<std::string> secondRun;
    for (auto* run : {&firstRun, &secondRun})
    {
        Start("c2");
        // The fifth answer of this level leads into the last room, where input stays closed, so
        // the wait below has to accept game over too.
        for (int room = 0; room < 5; ++room)
        {
            AnswerRight(1);
            ASSERT_TRUE(FramesUntil([this] { return manager->canInteract || manager->IsGameOver(); }));
            std::string words;
            for (const Token token : manager->CurrentRoomDescription()->Rule().Tokens())
                words += std::to_string(static_cast<int>(token)) + ",";
            // One entry joins the room number and the rule's tokens as numbers, so a difference in
            // either shows up in the comparison of the runs.
            run->push_back(std::to_string(manager->CurrentRoom()) + ":" + words);
        }
    }
    EXPECT_EQ(firstRun, secondRun);
}

TEST_F(RoomFlow, OnTheCubeEachRoomIsShownOnTheFaceThatTheTurnBringsOnTop)
{
    using Brindell::Zintar2::Game::GameCubeBuilder;
    auto* cube = GameCubeBuilder::Build(host);
    // The cube is attached before the level starts, so that even room -1 is shown on it.
    manager->SetCube(cube);
    Start("c2"); // nothing, up, nothing, up
    std::vector<int> topFaces;
    for (int room = -1; room < 4; ++room)
    {
        // Asking for the exact room as well as for open input keeps the loop in step: each pass
        // records one face, before the answer can turn the cube.
        ASSERT_TRUE(FramesUntil([&] { return manager->canInteract && manager->CurrentRoom() == room; }));
        EXPECT_EQ(cube->GetRoomDescription(), manager->CurrentRoomDescription()) << room;
        topFaces.push_back(cube->CurrentRoom());
        AnswerRight(1);
    }
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory 4"); }));
    // Swipes up turn the cube; the rooms answered by waiting stay on the face they were on.
    const std::vector<int> expected = {topFaces[0], topFaces[1], topFaces[1], topFaces[3], topFaces[3]};
    // Entry n belongs to room n - 1. Room 0 (entry 1) is answered by waiting, so room 1 (entry 2)
    // keeps its face; room 1 is answered up, so room 2 (entry 3) gets another one. Entries 0, 1
    // and 3 are compared with themselves here, so the two checks that follow are needed to show
    // that the cube turned at all.
    EXPECT_EQ(topFaces, expected);
    EXPECT_NE(topFaces[0], topFaces[1]);
    EXPECT_NE(topFaces[1], topFaces[3]);
    EXPECT_EQ(cube->GetRoomDescription(), manager->CurrentRoomDescription()); // the built-in last room
}

TEST_F(RoomFlow, OnTheCubeADeathRewindsIntoTheSameRoom)
{
    using Brindell::Zintar2::Game::GameCubeBuilder;
    auto* cube = GameCubeBuilder::Build(host);
    manager->SetCube(cube);
    Start("c1");
    // Answers rooms -1 and 0, so the death happens in room 1.
    AnswerRight(2);
    ASSERT_TRUE(FramesUntil([this] { return manager->canInteract; }));
    // Kept from before the death, to be compared with what the cube and the manager hold after the
    // continue.
    const auto room = manager->CurrentRoomDescription();
    manager->OnSwipeCallback(Swipe::Left);
    ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    manager->OnContinueCallback();
    ASSERT_TRUE(FramesUntil([this] { return !manager->IsGameOver() && manager->canInteract; }));
    EXPECT_EQ(cube->GetRoomDescription(), room);
    EXPECT_EQ(manager->CurrentRoomDescription(), room);
    // One right answer leading to room 2 shows that the continue went back into room 1 and neither
    // skipped nor repeated a room.
    AnswerRight(1);
    ASSERT_TRUE(FramesUntil([&] { return manager->CurrentRoom() == 2 && manager->canInteract; }));
}
