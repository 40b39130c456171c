/*
 * Checks the blocks a death throws out: how the wall is laid, how hard the blocks are pushed, and
 * how their recorded paths play backwards. The fixture builds a cube and keeps its generator,
 * while the blocks themselves come from a static pool. A block goes through one cycle: placed and
 * recording, then stopped by rest or by falling away, then replaying after Rewind. Tests either
 * launch the whole wall with GenerateBlock or take one pooled block through that cycle by hand.
 * Frame limits on the loops keep a block that never settles from hanging the run.
 */
#include "tests/game/play/cube/CubeFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/play/cube/BlockGenerator.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace Brindell::Zintar2::Character;
using Brindell::Zintar2::Game::GameCube;
using Brindell::Zintar2::Game::GameCubeBuilder;

namespace
{
class DeathBlocks : public CubeFixture
{
  protected:
    // The generator is read after one frame has run on the new cube. The tests that use
    // Pool().front() without calling GenerateBlock rely on the pool being filled by then.
    DeathBlocks()
    {
        cube = GameCubeBuilder::Build();
        RunFrames(1);
        generator = cube->blockGenerator;
    }

    std::vector<Block*> Pool() const { return BlockGenerator::Blocks(); }
    // Works on one copy of the pool, because begin() and end() taken from two separate Pool()
    // calls would belong to different vectors.
    bool AnyReplaying() const
    {
        const auto pool = Pool();
        return std::any_of(pool.begin(), pool.end(), [](Block* _block) { return _block->isReplaying; });
    }

    const glm::vec3 centre{0.0f, GameCubeBuilder::TOP + 0.2f, 0.0f};
    GameCube* cube = nullptr;
    BlockGenerator* generator = nullptr;
};
} // namespace

TEST_F(DeathBlocks, TheWallStandsAcrossTheWayTheCharacterWalked)
{
    struct Case
    {
        glm::vec3 orientation;
        int spreadAxis; // -1: only in height
    };
    // A walk along z spreads the wall along x (axis 0), and a walk along x spreads it along z
    // (axis 2). With no direction there is no side to spread to, so only the heights differ.
    const std::vector<Case> cases = {
        {{0, 0, 1}, 0}, {{0, 0, -1}, 0}, {{1, 0, 0}, 2}, {{-1, 0, 0}, 2}, {{0, 0, 0}, -1}};
    for (const Case& c : cases)
    {
        generator->GenerateBlock(centre, c.orientation, nullptr);
        std::set<int> across, heights;
        for (Block* block : Pool())
        {
            // Blocks stand 0.01 apart, so scaling by 100 and rounding gives whole steps that can
            // be compared exactly: an offset of -0.02 becomes -2. Sets drop duplicates, which
            // reduces the 25 blocks to five distinct heights.
            const glm::vec3 offset = (block->GetTransform().GetPosition() - centre) * 100.0f;
            heights.insert(static_cast<int>(std::lround(offset.y)));
            for (int axis : {0, 2})
            {
                const int step = static_cast<int>(std::lround(offset[axis]));
                if (axis == c.spreadAxis)
                    across.insert(step);
                else
                    EXPECT_EQ(step, 0) << "axis " << axis;
            }
            EXPECT_TRUE(block->GetGameObject().IsActiveSelf());
            EXPECT_TRUE(block->isRecording);
        }
        EXPECT_EQ(Pool().size(), 25u);
        EXPECT_EQ(heights, (std::set<int>{-2, -1, 0, 1, 2}));
        const std::set<int> expectedAcross =
            c.spreadAxis < 0 ? std::set<int>{} : std::set<int>{-2, -1, 0, 1, 2};
        EXPECT_EQ(across, expectedAcross);
        // The pool is shared by the cases, so the wall is cleared and switched off before the next
        // one. Otherwise the active check could pass on blocks left over from the previous case.
        generator->ClearBlocks();
        generator->DeactivateBlocks();
    }
}

TEST_F(DeathBlocks, ImpulsesStayWithinTheirBoundOnEveryAxis)
{
    for (int death = 0; death < 8; ++death)
    {
        generator->GenerateBlock(centre, {0, 0, 1}, nullptr);
        for (Block* block : Pool())
        {
            // Velocity times mass gives back the impulse for a body that started at rest. It is
            // read before any frame runs, so gravity has not changed it yet. The bound holds per
            // axis, so the whole vector may be longer than forceImpulse.
            const glm::vec3 velocity = block->Body()->GetVelocity() * block->Body()->Mass();
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::fabs(velocity[axis]), generator->forceImpulse + 1e-3f);
        }
        generator->ClearBlocks();
    }
}

TEST_F(DeathBlocks, ABlockAtRestStopsRecordingAndFreezes)
{
    Block* block = Pool().front();
    block->Reset();
    block->SetPosition({0.0f, GameCubeBuilder::TOP + 0.05f, 0.0f});
    block->GetGameObject().SetActive(true);
    block->StartRecording();
    // At 100 frames a second this allows three seconds to settle.
    for (int frame = 0; frame < 300 && block->isRecording; ++frame)
        RunFrames(1);
    ASSERT_FALSE(block->isRecording);
    EXPECT_GT(block->recordedState.size(), 6u);
    EXPECT_TRUE(block->Body()->IsKinematic());
    EXPECT_EQ(block->TotalFrame, static_cast<int>(block->recordedState.size()));
    // The last place was recorded once more when it stopped.
    const auto& path = block->recordedState;
    EXPECT_LE(glm::distance(path[path.size() - 1].position, path[path.size() - 2].position), block->epsilon);
    EXPECT_NEAR(block->GetTransform().GetPosition().y, GameCubeBuilder::TOP + 0.045f, 0.01f)
        << "it lies on the face";
}

TEST_F(DeathBlocks, ABlockThatFallsOutOfTheWorldIsSwitchedOffAndComesBackForTheRewind)
{
    Block* block = Pool().front();
    block->Reset();
    // Level with the cube's centre but CUBE_SIDE out along x, the block has no top face under it
    // and keeps falling.
    block->SetPosition({GameCubeBuilder::CUBE_SIDE, 0.0f, 0.0f});
    block->GetGameObject().SetActive(true);
    block->StartRecording();
    for (int frame = 0; frame < 400 && block->GetGameObject().IsActiveSelf(); ++frame)
        RunFrames(1);
    EXPECT_FALSE(block->GetGameObject().IsActiveSelf());
    EXPECT_GT(block->TotalTime, 1.0f);

    // Rewind must switch the block on again, since its recorded path still has to be played
    // although the fall had switched it off.
    generator->Rewind();
    EXPECT_TRUE(block->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(block->isReplaying);
}

TEST_F(DeathBlocks, TheRewindGathersEveryBlockOnTheSameStepAtItsStart)
{
    generator->GenerateBlock(centre, {1, 0, 0}, nullptr);
    // Taken before any frame runs, so these are the launch places the replay must return to.
    std::vector<glm::vec3> starts;
    for (Block* block : Pool())
        starts.push_back(block->GetTransform().GetPosition());
    RunFor(4.0);

    float longest = 0.0f;
    for (Block* block : Pool())
        longest = std::max(longest, block->TotalTime);
    // The returned length is that of the longest recording, compared exactly because it should be
    // one of these values and not a sum.
    const float seconds = generator->Rewind();
    EXPECT_EQ(seconds, longest);
    EXPECT_GT(seconds, 0.0f);

    // Each block arrives home in the last step of the replay, all in the same one.
    std::vector<int> arrivals(Pool().size(), -1);
    for (int step = 0; step < 2000 && AnyReplaying(); ++step)
    {
        RunFrames(1);
        const auto pool = Pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
        {
            const bool home = glm::distance(pool[i]->GetTransform().GetPosition(), starts[i]) < 1e-5f;
            // Leaving home clears the mark, so what remains is the first frame of the last
            // unbroken stay. A block that merely passes through its start, or sits there early and
            // moves again, does not count as arrived.
            if (!home)
                arrivals[i] = -1;
            else if (arrivals[i] < 0)
                arrivals[i] = static_cast<int>(Engine::Time::frameCount);
        }
    }
    EXPECT_FALSE(AnyReplaying());
    for (std::size_t i = 0; i < arrivals.size(); ++i)
    {
        EXPECT_GE(arrivals[i], 0) << "block " << i << " is home";
        EXPECT_EQ(arrivals[i], arrivals[0]) << "block " << i << " arrived with the others";
    }
}
