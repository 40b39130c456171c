/*
 * Checks the cube as the player sees it: which face holds which role, how the character walks,
 * dies and rewinds, and how the texts and timer frame respond. One fixture serves the groups
 * through aliases; it resets the static visibility and audio managers around each test and builds
 * a fresh cube. Walks and rewinds report their end through callbacks, so tests start an action,
 * run frames and then look at the flag the callback set. State that changes at the call itself is
 * checked before any frame runs. The role tests also tie the room numbers to where the turned
 * faces really are.
 */
#include "tests/game/play/cube/CubeFixture.h"

#include "engine/core/Time.h"
#include "game/app/AudioManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/TokenExtensions.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <optional>
#include <vector>

using namespace Brindell::Zintar2::Game;
using Brindell::Zintar2::App::Ambiance;
using Brindell::Zintar2::App::AudioManager;
using Brindell::Zintar2::App::Sound;
using Brindell::Zintar2::FrontEnd::UIElements;
using Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager;
using Brindell::Zintar2::Levels::Generation::DoorColors;
using Brindell::Zintar2::Levels::Generation::RoomDescription;
using Brindell::Zintar2::Levels::Generation::RoomRule;
using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
// Records the one animation value the walks drive.
class ForwardProbe
{
  public:
    // Keeps a reference, so each read of Forward() sees the animator's present value.
    explicit ForwardProbe(GameCube& _cube) : m_cube(_cube) {}
    float Forward() const { return m_cube.mainCharacter->animator->GetFloat("Forward"); }

  private:
    GameCube& m_cube;
};

class GameCubeFixture : public CubeFixture
{
  protected:
    // The managers are static and outlive a test, so they are reset before the cube is built;
    // flags or sounds left by an earlier test would otherwise reach it.
    GameCubeFixture()
    {
        UIElementsVisibilityManager::Reset();
        AudioManager::Reset();
        cube = GameCubeBuilder::Build();
        RunFrames(1);
    }
    // Runs before the base destructors, so hidden elements and recorded sounds do not leak into
    // tests that use another fixture.
    ~GameCubeFixture() override
    {
        UIElementsVisibilityManager::Reset();
        AudioManager::Reset();
    }

    // The rule and the description are both shared, so the room stays alive for as long as the
    // cube holds the pointer.
    static std::shared_ptr<const RoomDescription> Room(std::vector<Token> _rule, DoorColors _doors)
    {
        return std::make_shared<RoomDescription>(std::make_shared<RoomRule>(_rule), _doors);
    }
    glm::vec3 PlayerAt() const { return cube->Player()->GetLocalPosition(); }
    // The order is current, up, down, right, left, back, previous. The tests compare whole arrays
    // and reach the previous room as index 6, so the order must not change.
    std::array<int, 7> Roles() const
    {
        return {cube->CurrentRoom(), cube->UpRoom(),   cube->DownRoom(),    cube->RightRoom(),
                cube->LeftRoom(),    cube->BackRoom(), cube->PreviousRoom()};
    }

    GameCube* cube = nullptr;
};

// The tolerance is per component and absorbs the rounding left by turns and walks.
void ExpectNear(const glm::vec3& _actual, const glm::vec3& _expected, const char* _what)
{
    EXPECT_NEAR(_actual.x, _expected.x, 1e-4f) << _what;
    EXPECT_NEAR(_actual.y, _expected.y, 1e-4f) << _what;
    EXPECT_NEAR(_actual.z, _expected.z, 1e-4f) << _what;
}
} // namespace

using GameCubeRoles = GameCubeFixture;

TEST_F(GameCubeRoles, AMoveBringsTheFaceOnThatSideToTheTop)
{
    struct Case
    {
        Token move;
        std::array<int, 7> roles; // current, up, down, right, left, back, previous
    };
    // A move shifts four roles in a ring and leaves the two on the turning axis. Starting from
    // current 0, up 2, down 1, back 5, the move up makes 2 current, 5 up, 0 down and 1 back, while
    // right 3 and left 4 stay. The last entry is the room that was current before the move.
    const std::vector<Case> cases = {
        {Token::up, {2, 5, 0, 3, 4, 1, 0}},      {Token::down, {1, 0, 5, 3, 4, 2, 0}},
        {Token::right, {3, 2, 1, 5, 0, 4, 0}},   {Token::left, {4, 2, 1, 0, 5, 3, 0}},
        {Token::nothing, {0, 2, 1, 3, 4, 5, 0}},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new cube, because the roles build on the moves already made.
        GameCube* fresh = GameCubeBuilder::Build();
        fresh->ChangeRoomIndexPosition(c.move);
        const std::array<int, 7> roles = {fresh->CurrentRoom(), fresh->UpRoom(),   fresh->DownRoom(),
                                          fresh->RightRoom(),   fresh->LeftRoom(), fresh->BackRoom(),
                                          fresh->PreviousRoom()};
        EXPECT_EQ(roles, c.roles) << "move " << static_cast<int>(c.move);
    }
}

TEST_F(GameCubeRoles, FourMovesOneWayRestoreTheRolesAndNothingOnlyMarksThePrevious)
{
    const std::array<int, 7> initial = Roles();
    for (Token move : {Token::up, Token::right, Token::down, Token::left})
    {
        for (int i = 0; i < 4; ++i)
            cube->ChangeRoomIndexPosition(move);
        std::array<int, 7> roles = Roles();
        // After four moves the previous room is the one visited third, not the initial value:
        // moving up visits 2, 5, 1, 0 and leaves 1 as previous. That entry is therefore taken out
        // of the comparison.
        roles[6] = initial[6];
        EXPECT_EQ(roles, initial) << static_cast<int>(move);
    }
    // The loops above end on the starting roles, so right leads to room 3 with 0 as previous. The
    // move nothing then sets previous to 3 and leaves current alone.
    cube->ChangeRoomIndexPosition(Token::right);
    cube->ChangeRoomIndexPosition(Token::nothing);
    EXPECT_EQ(cube->PreviousRoom(), cube->CurrentRoom());
    EXPECT_EQ(cube->CurrentRoom(), 3);
}

TEST_F(GameCubeRoles, TheFaceTheCubeTurnsToTheTopIsTheCurrentRoom)
{
    // Whatever the path, the face the roles call current is the one the turned cube holds up.
    const std::array<Token, 8> path = {Token::up,   Token::right, Token::right, Token::down,
                                       Token::left, Token::up,    Token::up,    Token::left};
    for (Token move : path)
    {
        // Turning the cube and renaming the roles are separate calls, and both must get the same
        // move or the labels drift from the faces. After up and then right, room 3 is current, 5
        // is up and 1 is right, so those faces must lie toward +Y, +Z and +X.
        cube->GetCubeController()->Rotate(move, 0.05f, 0.0f);
        cube->ChangeRoomIndexPosition(move);
        // Longer than the 0.05 given to the turn, so the faces are measured at rest.
        RunFor(0.08);
        const glm::vec3 topCentre = cube->roomManagers[cube->CurrentRoom()]->GetTransform().GetPosition();
        ExpectNear(topCentre, glm::vec3(0.0f, GameCubeBuilder::TOP, 0.0f), "top face");
        const glm::vec3 upCentre = cube->roomManagers[cube->UpRoom()]->GetTransform().GetPosition();
        ExpectNear(upCentre, glm::vec3(0.0f, 0.0f, GameCubeBuilder::TOP), "up face");
        const glm::vec3 rightCentre = cube->roomManagers[cube->RightRoom()]->GetTransform().GetPosition();
        ExpectNear(rightCentre, glm::vec3(GameCubeBuilder::TOP, 0.0f, 0.0f), "right face");
    }
}

using CharacterWalks = GameCubeFixture;

TEST_F(CharacterWalks, LeavingUpReachesTheDoorAndTheEntranceWalkComesInFromTheOppositeDoor)
{
    bool ended = false;
    // The flags after the callback are leaving, one unused by these tests, and running backwards;
    // the last number is a delay.
    cube->MovePlayer(
        Token::up, [&] { ended = true; }, true, false, false, 0.0f);
    RunFor(0.35);
    EXPECT_TRUE(ended);
    EXPECT_EQ(cube->playerPosition, Token::up);
    ExpectNear(PlayerAt(), {0.0f, GameCubeBuilder::TOP, 1.1f}, "at the up door");

    bool entered = false;
    // The entrance depends on the door last reached. Having left by up at z = 1.1, the character
    // is put at z = -1.1 at once, as if coming into the next room, and then walks to z = 0.
    cube->MovePlayerToCenter(nullptr, [&] { entered = true; });
    ExpectNear(PlayerAt(), {0.0f, GameCubeBuilder::TOP, -1.1f}, "at the opposite door");
    RunFor(0.35);
    EXPECT_TRUE(entered);
    EXPECT_EQ(cube->playerPosition, Token::nothing);
    ExpectNear(PlayerAt(), {0.0f, GameCubeBuilder::TOP, 0.0f}, "in the middle");
}

TEST_F(CharacterWalks, TheCharacterFacesTheWayItRunsOrTheOppositeWhenRunningBackwards)
{
    struct Case
    {
        Token direction;
        bool backwards;
        glm::vec3 facing;
    };
    const std::vector<Case> cases = {{Token::up, false, {0, 0, 1}},    {Token::right, false, {1, 0, 0}},
                                     {Token::down, false, {0, 0, -1}}, {Token::left, false, {-1, 0, 0}},
                                     {Token::up, true, {0, 0, -1}},    {Token::right, true, {-1, 0, 0}}};
    for (const Case& c : cases)
    {
        // Without this the next walk would start from the door the previous case reached.
        cube->ResetPlayerPosition();
        cube->MovePlayer(c.direction, {}, true, false, c.backwards, 0.0f);
        // Local +Z is the character's front. The facing is set by the call itself, so no frame is
        // needed before checking it.
        ExpectNear(cube->Player()->GetLocalRotation() * glm::vec3(0, 0, 1), c.facing, "facing");
        RunFor(0.35);
        // It still walks toward the door it chose.
        ExpectNear(PlayerAt(),
                   glm::vec3(0, GameCubeBuilder::TOP, 0) +
                       TokenExtensions::ExtGetOrientationVector(c.direction) * 1.1f,
                   "walked");
        EXPECT_EQ(cube->playerPosition, c.direction);
    }
}

TEST_F(CharacterWalks, TheRunKeepsItsDirectionAcrossTheWholeWalk)
{
    // Running backwards stays backwards from the first step to the last, leaving or arriving.
    struct Case
    {
        bool leaving;
        bool backwards;
        float sign;
    };
    // The sign is the expected side of zero for Forward: positive when running forwards, negative
    // when backwards, whether leaving or arriving.
    for (const Case& c :
         std::vector<Case>{{true, false, 1}, {true, true, -1}, {false, false, 1}, {false, true, -1}})
    {
        ForwardProbe probe(*cube);
        cube->ResetPlayerPosition();
        bool ended = false;
        cube->MovePlayer(
            Token::right, [&] { ended = true; }, c.leaving, false, c.backwards, 0.0f);
        bool ran = false;
        for (int frame = 0; frame < 60 && !ended; ++frame)
        {
            RunFrames(1);
            // Multiplying by the sign lets one check serve both ways: a backward run at -0.5 gives
            // 0.5 and passes, while +0.5 in that case gives -0.5 and fails. Zero is allowed, so
            // the separate flag below proves that the character ran at all.
            EXPECT_GE(probe.Forward() * c.sign, 0.0f) << "leaving " << c.leaving << " frame " << frame;
            ran = ran || probe.Forward() * c.sign > 0.0f;
        }
        EXPECT_TRUE(ended);
        EXPECT_TRUE(ran);
        EXPECT_EQ(probe.Forward(), 0.0f) << "idle at the end";
    }
}

TEST_F(CharacterWalks, WaitingInPlaceLastsOneWalkWithoutMoving)
{
    std::optional<double> endedAt;
    const double calledAt = Engine::Time::time;
    cube->MovePlayer(
        Token::nothing, [&] { endedAt = Engine::Time::time; }, false, false, false, 0.1f);
    RunFor(0.45);
    ASSERT_TRUE(endedAt.has_value());
    // The 0.1 delay plus a walk of 0.3 makes 0.4. The tolerance is just over one frame of 0.01,
    // since the callback can only fire on a frame.
    EXPECT_NEAR(*endedAt - calledAt, 0.4, 0.011);
    ExpectNear(PlayerAt(), {0.0f, GameCubeBuilder::TOP, 0.0f}, "stayed");
    EXPECT_EQ(cube->playerPosition, Token::nothing);
    // No sound at all since the fixture's reset, so waiting makes no footsteps.
    EXPECT_TRUE(AudioManager::PlayedSounds().empty());
}

using CharacterDeath = GameCubeFixture;

TEST_F(CharacterDeath, ADeathAtADoorRewindsBackToTheMiddleFacingTheDoor)
{
    cube->MovePlayer(Token::left, {}, true, false, false, 0.0f);
    RunFor(0.35);
    cube->KillPlayer();
    EXPECT_FALSE(cube->Player()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(AudioManager::PlayedSounds().back(), Sound::BlockExplosion);
    // Gives the blocks a second of movement to record, so the rewind has something to play back.
    RunFor(1.0);

    ForwardProbe probe(*cube);
    bool rewound = false;
    cube->Rewind(nullptr, [&] { rewound = true; });
    // The ambiance changes as soon as the rewind is asked for and returns to Game by the time the
    // callback has fired.
    EXPECT_EQ(AudioManager::CurrentAmbiance(), Ambiance::Rewind);
    bool sawBackwardRun = false;
    for (int frame = 0; frame < 400 && !rewound; ++frame)
    {
        RunFrames(1);
        // The character stays hidden while the blocks fly back, so its animation counts only once
        // it is active. A negative value then shows it running backwards from the left door to the
        // middle.
        if (cube->Player()->GetGameObject().IsActiveSelf() && probe.Forward() < 0.0f)
            sawBackwardRun = true;
    }
    ASSERT_TRUE(rewound);
    EXPECT_TRUE(sawBackwardRun);
    EXPECT_TRUE(cube->Player()->GetGameObject().IsActiveSelf());
    ExpectNear(PlayerAt(), {0.0f, GameCubeBuilder::TOP, 0.0f}, "back in the middle");
    // The backward run keeps the character turned to -X, the door where it died, although it moved
    // toward +X.
    ExpectNear(cube->Player()->GetLocalRotation() * glm::vec3(0, 0, 1), {-1, 0, 0}, "facing the door");
    EXPECT_EQ(cube->playerPosition, Token::nothing);
    EXPECT_EQ(AudioManager::CurrentAmbiance(), Ambiance::Game);
}

TEST_F(CharacterDeath, ADeathInTheMiddleShowsTheCharacterWhenTheReplayEnds)
{
    cube->KillPlayer();
    RunFor(1.0);
    bool rewound = false;
    cube->Rewind(nullptr, [&] { rewound = true; });
    // One frame into the replay the character must still be hidden; it may appear only when the
    // blocks have gathered.
    RunFrames(1);
    EXPECT_FALSE(cube->Player()->GetGameObject().IsActiveSelf());
    for (int frame = 0; frame < 400 && !rewound; ++frame)
        RunFrames(1);
    ASSERT_TRUE(rewound);
    EXPECT_TRUE(cube->Player()->GetGameObject().IsActiveSelf());
    EXPECT_EQ(AudioManager::CurrentAmbiance(), Ambiance::Game);
    for (Brindell::Zintar2::Character::Block* block : Brindell::Zintar2::Character::BlockGenerator::Blocks())
        EXPECT_FALSE(block->GetGameObject().IsActiveSelf()) << "the blocks leave when the character is back";
}

using CubeTexts = GameCubeFixture;

TEST_F(CubeTexts, ColourBlindLabelsShowForColouredDoorsOnly)
{
    // The doors are given in the order up, right, down, left. White and transparent get no label,
    // while rainbow counts as a colour and does.
    cube->RefreshRoom(
        nullptr, nullptr, nullptr,
        Room({Token::up}, DoorColors(Token::red, Token::white, Token::rainbow, Token::transparent)), 3);
    EXPECT_TRUE(cube->upPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(cube->rightPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(cube->downPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(cube->leftPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_EQ(cube->upPortalIndicator->Text(), TokenExtensions::ExI18nValue(Token::red));
    EXPECT_EQ(cube->downPortalIndicator->Text(), TokenExtensions::ExI18nValue(Token::rainbow));

    // A second room on the same cube shows that labels are switched on again as well as off: right
    // was hidden for white and returns for yellow.
    cube->RefreshRoom(nullptr, nullptr, nullptr,
                      Room({Token::up}, DoorColors(Token::blue, Token::yellow, Token::green, Token::white)),
                      4);
    EXPECT_TRUE(cube->upPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(cube->rightPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(cube->downPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(cube->leftPortalIndicator->GetGameObject().IsActiveSelf());
    EXPECT_EQ(cube->CurrentRoomManager()->RoomNumber(), 4);
}

TEST_F(CubeTexts, WithTheSentenceHiddenShowTextHidesEverythingAtOnceAndKeepsTheSentence)
{
    cube->RefreshRoom(nullptr, nullptr, nullptr, Room({Token::lie, Token::up}, DoorColors(Token::red)), 0);
    cube->ShowText();
    RunFor(0.3);
    // The sentence must be fully visible first, or the zero alphas below would prove nothing.
    ASSERT_EQ(cube->instructionText->Alpha(), 1.0f);
    const std::string sentence = cube->instructionText->Text();

    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::InstructionText, false);
    // Checked without running a frame, so the hiding is immediate and not a fade. The new sentence
    // is also not taken over while the element is hidden.
    cube->ShowText("something else");
    EXPECT_EQ(cube->instructionText->Alpha(), 0.0f);
    EXPECT_EQ(cube->upPortalIndicator->Alpha(), 0.0f);
    EXPECT_EQ(cube->liarSprite->PropertyBlock().GetColor("_Color").a, 0.0f);
    EXPECT_EQ(cube->instructionText->Text(), sentence);
}

TEST_F(CubeTexts, ALieRoomFadesItsMarkInAndOutAndAnHonestRoomLeavesItAlone)
{
    cube->RefreshRoom(nullptr, nullptr, nullptr, Room({Token::lie, Token::up}, DoorColors(Token::white)), 0);
    cube->ShowText();
    RunFor(0.3);
    // The mark's full strength is an alpha of 0.25, unlike the sentence, which fades up to 1.
    EXPECT_NEAR(cube->liarSprite->PropertyBlock().GetColor("_Color").a, 0.25f, 1e-5f);
    cube->HideText(false);
    RunFor(0.2);
    EXPECT_NEAR(cube->liarSprite->PropertyBlock().GetColor("_Color").a, 0.0f, 1e-5f);
    EXPECT_NEAR(cube->instructionText->Alpha(), 0.0f, 1e-5f);

    // The cube is reused after the lie room, so this also shows that the mark does not come back
    // with the next sentence.
    cube->RefreshRoom(nullptr, nullptr, nullptr, Room({Token::up}, DoorColors(Token::white)), 1);
    cube->ShowText();
    RunFor(0.3);
    EXPECT_NEAR(cube->liarSprite->PropertyBlock().GetColor("_Color").a, 0.0f, 1e-5f);
    EXPECT_NEAR(cube->instructionText->Alpha(), 1.0f, 1e-5f);
}

using TimerFrame = GameCubeFixture;

TEST_F(TimerFrame, TheMarkerRunsBackAroundTheFrameAsTimePasses)
{
    RoundedSquare& frame = *cube->Timer();
    const glm::vec3 start = frame.positions[0];
    struct Case
    {
        float percent;
        float along; // share of the path from its first point
    };
    // The marker sits at one minus the elapsed share of the path: with 0.25 of the time gone it is
    // at 0.75 along, and with 0.9 gone at 0.1.
    for (const Case& c :
         std::vector<Case>{{0.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.9f, 0.1f}})
    {
        cube->FillTimer(c.percent);
        ExpectNear(cube->TimerEnd()->GetLocalPosition(), frame.GetCurrentPoint(c.along), "marker");
        EXPECT_EQ(frame.FillAmount(), c.percent);
        EXPECT_EQ(frame.LineRenderer()->PropertyBlock().GetFloat("_Progress", -1.0f), c.percent);
    }
    // The path is closed, so its first and last points coincide and both ends of the time give the
    // same place.
    cube->FillTimer(0.0f);
    ExpectNear(cube->TimerEnd()->GetLocalPosition(), start, "full time: at the start point");
    cube->FillTimer(1.0f);
    ExpectNear(cube->TimerEnd()->GetLocalPosition(), start, "time up: back at the start point");
}

TEST_F(TimerFrame, TheTimerShowsOnlyWhileItsElementMay)
{
    cube->ShowTimer();
    EXPECT_TRUE(cube->Timer()->GetGameObject().IsActiveSelf());
    // Clearing the flag hides the timer at once, without a frame or another call.
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::Timer, false);
    EXPECT_FALSE(cube->Timer()->GetGameObject().IsActiveSelf()) << "the mask change hides it";
    // The flag outranks the request, so asking to show the timer again leaves the marker hidden as
    // well.
    cube->ShowTimer();
    EXPECT_FALSE(cube->TimerEnd()->GetGameObject().IsActiveSelf());
}
