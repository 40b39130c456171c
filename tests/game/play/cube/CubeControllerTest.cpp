/*
 * Checks that the cube's controller turns and slides the cube on time and leaves it exactly where
 * it should. A call to Rotate changes the orientation index at once, while the transform follows
 * over the next frames and events mark the start and the end. The tests note the engine time of
 * those events and run the clock to just before and just after the expected moment. The index
 * refers to a table of fixed rotations, against which the resting attitude is compared without
 * tolerance.
 */
#include "tests/game/play/cube/CubeFixture.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/play/cube/CubeController.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <optional>

using Brindell::Zintar2::Game::CubeController;
using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Utils::QuaternionsUtils;

namespace
{
class CubeTurning : public CubeFixture
{
  protected:
    CubeTurning()
    {
        cube = Engine::GameObject::Create("Cube");
        controller = cube->AddComponent<CubeController>();
        controller->OnRotationStarted.Subscribe([this] { startedAt = Engine::Time::time; });
        controller->OnRotationEnded.Subscribe([this] { endedAt = Engine::Time::time; });
        // The listeners are in place before this first frame, so no event can be missed.
        RunFrames(1); // Start puts the cube at its attitude
    }

    Engine::GameObject* cube = nullptr;
    CubeController* controller = nullptr;
    // Empty until the event is raised, which lets a test tell not yet from a time of zero.
    std::optional<double> startedAt;
    std::optional<double> endedAt;
};
} // namespace

TEST_F(CubeTurning, ANewCubeStandsAtTheStartAttitude)
{
    EXPECT_EQ(controller->currentOrientationIndex, 19);
    EXPECT_EQ(cube->GetTransform().GetRotation(), QuaternionsUtils::Rotation(19));
}

TEST_F(CubeTurning, ATurnChangesTheAttitudeAtOnceAndReportsItsStartAndEndOnTime)
{
    const double calledAt = Engine::Time::time;
    // The second argument is the duration, where a negative value asks for the default, and the
    // third is the delay before the turn starts.
    controller->Rotate(Token::up, -1.0f, 0.15f);
    EXPECT_EQ(controller->currentOrientationIndex, 7);
    EXPECT_EQ(cube->GetTransform().GetRotation(), QuaternionsUtils::Rotation(19)) << "nothing moves yet";

    RunFor(0.13);
    EXPECT_FALSE(startedAt.has_value());
    // 0.17 s have now passed in total, just beyond the delay of 0.15 s.
    RunFor(0.04);
    ASSERT_TRUE(startedAt.has_value());
    EXPECT_NEAR(*startedAt - calledAt, 0.15, 0.011);
    EXPECT_FALSE(endedAt.has_value());

    RunFor(0.25);
    ASSERT_TRUE(endedAt.has_value());
    // The delay of 0.15 s and the default duration of 0.25 s add up to 0.4 s.
    EXPECT_NEAR(*endedAt - calledAt, 0.4, 0.011);
    EXPECT_EQ(cube->GetTransform().GetRotation(), QuaternionsUtils::Rotation(7));
}

TEST_F(CubeTurning, AnyRunOfTurnsEndsExactlyOnATableAttitude)
{
    const std::array<Token, 4> directions = {Token::up, Token::right, Token::down, Token::left};
    for (int turn = 0; turn < 40; ++turn)
    {
        controller->Rotate(directions[Engine::Random::Range(0, 4)], 0.05f, 0.0f);
        // Longer than the 0.05 s of the turn, so each turn has come to rest before the next
        // begins.
        RunFor(0.07);
        // Exact equality over 40 turns shows that rounding errors do not build up from one turn to
        // the next.
        EXPECT_EQ(cube->GetTransform().GetRotation(),
                  QuaternionsUtils::Rotation(controller->currentOrientationIndex))
            << "turn " << turn;
    }
}

TEST_F(CubeTurning, ATurnTowardNothingKeepsTheAttitudeAndStillEnds)
{
    controller->Rotate(Token::nothing, 0.1f, 0.0f);
    EXPECT_EQ(controller->currentOrientationIndex, 19);
    RunFor(0.15);
    // The end is reported even though nothing turned, so code that waits for it is not left
    // hanging.
    EXPECT_TRUE(endedAt.has_value());
    EXPECT_EQ(cube->GetTransform().GetRotation(), QuaternionsUtils::Rotation(19));
}

TEST_F(CubeTurning, ASlideWithANegativeDurationTakesTheDefaultTimeAndCallsBack)
{
    std::optional<double> slidAt;
    const double calledAt = Engine::Time::time;
    controller->Translate({0.0f, 0.0f, 2.0f}, -1.0f, [&] { slidAt = Engine::Time::time; });
    RunFor(0.2);
    EXPECT_FALSE(slidAt.has_value());
    // Brings the total to 0.27 s, just past the default slide time of 0.25 s.
    RunFor(0.07);
    ASSERT_TRUE(slidAt.has_value());
    EXPECT_NEAR(*slidAt - calledAt, 0.25, 0.011);
    EXPECT_EQ(cube->GetTransform().GetLocalPosition(), glm::vec3(0.0f, 0.0f, 2.0f));

    // Without a callback a relative slide ends silently where it should.
    controller->TranslateRelative({1.0f, 0.0f, 0.0f}, 0.1f);
    RunFor(0.15);
    // The offset is added to where the last slide ended: (0, 0, 2) plus (1, 0, 0) gives (1, 0, 2).
    EXPECT_EQ(cube->GetTransform().GetLocalPosition(), glm::vec3(1.0f, 0.0f, 2.0f));
}

TEST_F(CubeTurning, ATurnDiesWithItsCube)
{
    controller->Rotate(Token::left, 0.2f, 0.0f);
    Engine::Object::Destroy(cube);
    // Longer than the whole turn of 0.2 s, so a turn that had outlived its cube would have
    // reported its end by now.
    RunFor(0.3);
    EXPECT_FALSE(endedAt.has_value());
}
