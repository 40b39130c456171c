/*
 * Plays levels with right and wrong answers and checks what follows a death or the last room: a
 * continue, an offer, a game over or a victory. The fixture records what the manager announces in
 * a trace, which loops clear before each case so that a match belongs to that case. Answers alone
 * do not finish a transition; the tests run frames until a condition holds or let a set time pass.
 * The last test needs no fixture, as it calls static star functions directly.
 */
#include "tests/game/play/PlayFixture.h"

#include "game/levels/TokenExtensions.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"

#include <optional>

using namespace ZtTest;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;
using Brindell::Zintar2::Settings::RemoteParameters;

namespace
{
// Rooms are numbered from 0 after the built-in first room, so after PlayRight(n) the player stands
// in room n with a score of n.
class DeathAndVictory : public PlayFixture
{
  protected:
    // The first room, then that many generated rooms right.
    void PlayRight(int _generatedRooms)
    {
        // The bound is inclusive because the first room needs an answer too: PlayRight(0) answers
        // once and leaves the player in room 0.
        for (int room = 0; room <= _generatedRooms; ++room)
            Answer(true);
    }
    void Die()
    {
        Answer(false);
        // A wrong answer takes some frames to become a game over. This ASSERT leaves only the
        // helper, so the test itself goes on after a failure.
        ASSERT_TRUE(FramesUntil([this] { return manager->IsGameOver(); }));
    }
    // Back in the room of the death with input open.
    bool ContinuedInRoom(int _room)
    {
        // Waiting for open input matters: an answer given while the rewind still runs would not
        // test the resumed room. The room is compared after the wait, so a continue that landed
        // elsewhere fails.
        return FramesUntil([this] { return !manager->IsGameOver() && manager->canInteract; }) &&
               manager->CurrentRoom() == _room;
    }
};
} // namespace

TEST_F(DeathAndVictory, EarlyClassicLevelsTheFirstRoomAndOtherTracksDecideWhatADeathLeadsTo)
{
    struct Case
    {
        const char* level;
        std::optional<int> automaticContinueMaxLevel;
        int generatedRoomsBeforeDeath; // -1: death in the built-in first room
        bool automatic;
        int continuesAfter;
    };
    const std::vector<Case> cases = {
        {"l3", 5, 0, true, 1},  // classic, global order 3 <= 5
        {"l3", 2, 0, false, 0}, // classic, global order 3 > 2
        {"l3", std::nullopt, 0, false, 0},
        {"c1", 5, 0, false, 0},            // not the classic track
        {"l1", std::nullopt, -1, true, 0}, // the built-in first room always continues, uncounted
    };
    for (const Case& c : cases)
    {
        trace.clear();
        // Removes the parameter of the previous case; otherwise the cases without a value would
        // run with an old one.
        ClearParameters();
        if (c.automaticContinueMaxLevel)
            SetParameter(RemoteParameters::AutomaticContinueMaxLevel, *c.automaticContinueMaxLevel);
        Start(c.level);
        if (c.generatedRoomsBeforeDeath >= 0)
            PlayRight(c.generatedRoomsBeforeDeath);
        Die();
        // Read before the continue, to prove that play resumes in the same room.
        const int room = manager->CurrentRoom();
        if (c.automatic)
        {
            // Just short of the 1.5 second delay, so a continue that comes too early is caught.
            // The automatic way must also leave no offer in the trace.
            Seconds(1.4);
            EXPECT_TRUE(manager->IsGameOver()) << c.level << ": the continue waits 1.5 s";
            EXPECT_TRUE(ContinuedInRoom(room)) << c.level;
            EXPECT_FALSE(Contains("continue offer " + std::to_string(room)));
        }
        else
        {
            EXPECT_TRUE(Contains("continue offer " + std::to_string(room))) << c.level;
            Seconds(3.0);
            EXPECT_TRUE(manager->IsGameOver()) << c.level << ": the offer waits for the player";
        }
        EXPECT_EQ(manager->Continues(), c.continuesAfter) << c.level;
    }
}

// With a limit of two, deaths one and two bring an offer and the third goes straight to the game
// over. The count stays at 2 because only continues are counted, not deaths.
TEST_F(DeathAndVictory, TheContinueLimitShowsTheEndAtTheDeathAfterTheLastContinue)
{
    SetParameter(RemoteParameters::ContinuesByLevel, 2);
    Start("c1");
    PlayRight(0);
    for (int death = 1; death <= 3; ++death)
    {
        trace.clear();
        Die();
        if (death < 3)
        {
            EXPECT_TRUE(Contains("continue offer 0")) << death;
            manager->OnContinueCallback();
            ASSERT_TRUE(ContinuedInRoom(0));
        }
        else
        {
            EXPECT_TRUE(Contains("game over 0"));
        }
    }
    EXPECT_EQ(manager->Continues(), 2);
}

// The third threshold, 6, decides the gold. Dying in room 6 keeps it, while dying in room 5 loses
// it for good, even though the continued run ends with all 8 rooms. The third case never dies.
TEST_F(DeathAndVictory, GoldIsDecidedAtTheFirstDeathAndKeptThroughContinues)
{
    struct Case
    {
        int roomsBeforeFirstDeath;
        bool gold;
    };
    // Thresholds 2, 4, 6 in a level of 8 rooms.
    const std::vector<Case> cases = {{6, true}, {5, false}, {8, true}};
    for (const Case& c : cases)
    {
        trace.clear();
        Start("c1");
        // Capped at 7 so that the run without a death stops in the last room, which is then
        // answered separately below.
        PlayRight(std::min(c.roomsBeforeFirstDeath, 7));
        if (c.roomsBeforeFirstDeath < 8)
        {
            Die();
            EXPECT_EQ(manager->WillHaveGold(), c.gold) << c.roomsBeforeFirstDeath;
            manager->OnContinueCallback();
            ASSERT_TRUE(ContinuedInRoom(c.roomsBeforeFirstDeath));
            // Starts at the room of the death, since that one still has to be answered: after a
            // death in room 6, rooms 6 and 7 remain.
            for (int room = c.roomsBeforeFirstDeath; room < 8; ++room)
                Answer(true);
        }
        else
        {
            Answer(true);
        }
        ASSERT_TRUE(FramesUntil([this] { return Contains("victory 8"); })) << c.roomsBeforeFirstDeath;
        EXPECT_EQ(manager->WillHaveGold(), c.gold) << c.roomsBeforeFirstDeath;
    }
}

// The manager is told the result by the screen, so each case passes a flag that fits its score: 3
// is past the first threshold of 2, and 1 is below it.
TEST_F(DeathAndVictory, TheGameOverScreenClosesALevelAsAVictoryFromTheFirstThreshold)
{
    struct Case
    {
        bool completed;
        int score;
        const char* expected;
    };
    const std::vector<Case> cases = {{true, 3, "victory 3"}, {false, 1, "level lost"}};
    // Subscribed once, outside the loop, so that a loss is recorded a single time.
    manager->OnGameOver.Subscribe([this] { Record("level lost"); });
    for (const Case& c : cases)
    {
        trace.clear();
        Start("c1");
        PlayRight(c.score);
        Die();
        manager->OnGameOverCallback(c.completed, c.score);
        EXPECT_TRUE(Contains(c.expected)) << c.expected;
    }
}

TEST_F(DeathAndVictory, TheSentenceOfTheRoomOfTheDeathFadesWhenTheResultScreensTakeOver)
{
    Brindell::Zintar2::Game::GameCube* cube = Brindell::Zintar2::Game::GameCubeBuilder::Build(host);
    // Given to the manager before the level starts, so that the cube shows the sentences of this
    // run.
    manager->SetCube(cube);
    Start("c1");
    PlayRight(3);
    Die();
    ASSERT_NE(cube->instructionText, nullptr);
    // The game over shows what the player missed; the victory that closes the level does not.
    EXPECT_GT(cube->instructionText->Alpha(), 0.5f);
    manager->OnGameOverCallback(true, 3);
    // Leaves time for the fade; the text stays on the cube and only its alpha reaches zero.
    Seconds(0.5);
    EXPECT_TRUE(Contains("victory 3"));
    EXPECT_EQ(cube->instructionText->Alpha(), 0.0f);
}

// The level ends by itself after its third room, and no result with a score is announced before
// the end.
TEST_F(DeathAndVictory, ALevelWithoutStarsEndsItsVictoryAtOnce)
{
    Start("starless");
    PlayRight(3);
    ASSERT_TRUE(FramesUntil([this] { return Contains("victory ended"); }));
    EXPECT_FALSE(Contains("victory 3"));
}

// Follows one continue through its phases: the rewind look at full weight, input open again with
// the room timer close to zero, and the look gone by the next room.
TEST_F(DeathAndVictory, AContinueReopensTheSameRoomWithAFreshRoomTimer)
{
    Start("c1");
    PlayRight(1);
    Die();
    const int room = manager->CurrentRoom();
    manager->OnContinueCallback();
    // The rewind look eases in while the death plays backwards, and out once play resumes.
    Seconds(0.4);
    EXPECT_NEAR(manager->RewindFilterWeight(), 1.0f, 1e-4f);
    ASSERT_TRUE(ContinuedInRoom(room));
    EXPECT_EQ(manager->RunningTimerType(), Brindell::Zintar2::Game::TimerType::room);
    EXPECT_LT(manager->TimeSpent(), 0.1f);
    EXPECT_EQ(manager->Continues(), 1);
    Answer(true);
    ASSERT_TRUE(FramesUntil([&] { return manager->CurrentRoom() == room + 1; }));
    EXPECT_EQ(manager->RewindFilterWeight(), 0.0f);
}

// A threshold counts as reached when the score equals it: 9 gives no star and 10 gives one.
TEST(StarArithmetic, StarsStepsAndOneStepFollowTheFirstThreeThresholds)
{
    using Brindell::Zintar2::Game::GameManager;
    struct Case
    {
        std::vector<int> thresholds;
        int score;
        int stars;
        std::optional<std::array<int, 3>> steps;
    };
    // Distinct thresholds give the distances between them. When two are equal, the third is split
    // evenly and the last step takes the remainder: 20 / 3 = 6, so 6, 6 and 20 - 12 = 8. A fourth
    // threshold changes neither the stars nor the steps.
    const std::vector<Case> cases = {
        {{10, 20, 30}, 9, 0, std::array<int, 3>{10, 10, 10}},
        {{10, 20, 30}, 10, 1, std::array<int, 3>{10, 10, 10}},
        {{10, 20, 30}, 30, 3, std::array<int, 3>{10, 10, 10}},
        {{20, 20, 20}, 20, 3, std::array<int, 3>{6, 6, 8}},
        {{10, 10, 20}, 10, 2, std::array<int, 3>{6, 6, 8}},
        {{10, 20, 30, 1}, 29, 2, std::array<int, 3>{10, 10, 10}},
        // A level that gives fewer thresholds cannot earn the missing stars.
        {{10}, 1000, 1, std::nullopt},
        {{}, 1000, 0, std::nullopt},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GameManager::GetStarLevel(c.thresholds, c.score), c.stars) << c.score;
        // Rows with fewer than three thresholds carry no steps and check only the stars.
        if (c.steps)
        {
            EXPECT_EQ(GameManager::StepByStarThresholds(c.thresholds), *c.steps);
        }
    }
}
