/*
 * Tests the single figures of the statistics display: ring, rank bar, counters and a track row.
 * Each test builds a component, points it at the fixture's labels and calls RefreshStats, which
 * shows the final figure at once. Animate then sets the display back to zero and returns a tween
 * that advances as the fixture runs frames. The last test takes its figures from a saved profile,
 * which has to be installed before the row refreshes.
 */
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/profile/ProfileFixture.h"

#include "engine/scene/GameObject.h"
#include "game/frontend/stats/PlayerStatsDoubleCounter.h"
#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/frontend/stats/PlayerStatsRankBar.h"
#include "game/frontend/stats/PlayerStatsRingCounter.h"
#include "game/frontend/stats/PlayerStatsSimpleCounter.h"
#include "game/frontend/stats/PlayerStatsTrackRow.h"
#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::PlayerStats;
using Brindell::Zintar2::SaveSystem::PlayerState;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
class StatisticsFigures : public EngineFixture
{
  protected:
    // At 100 frames a second the half-second tween takes 50 frames, which is the factor in
    // RunShare, so the two have to change together. The rate is global, hence the destructor that
    // sets it to 30.
    StatisticsFigures() { Engine::Application::targetFrameRate = 100; }
    ~StatisticsFigures() override { Engine::Application::targetFrameRate = 30; }

    template <class T> T& Figure() { return *Engine::GameObject::Create("Figure")->AddComponent<T>(); }
    // Runs the tween to the given share of its half second.
    void RunShare(float _share) { RunFrames(static_cast<int>(std::lround(_share * 50.0f))); }

    Engine::UI::Label first, second, third;
    Engine::UI::Image ring;
    Engine::UI::RectTransform cursor;
};
} // namespace

TEST_F(StatisticsFigures, ARingCountsUpToItsShareAndRoundsThePercentageUp)
{
    auto& counter = Figure<PlayerStatsRingCounter>();
    counter.ringImage = &ring;
    counter.percentText = &first;
    counter.ratioText = &second;
    counter.RefreshStats(7, 30);
    EXPECT_EQ(first.Text(), "24%") << "23.33 rounds up";
    const std::optional<Engine::Tween> tween = counter.Animate();
    ASSERT_TRUE(tween.has_value());
    EXPECT_EQ(first.Text(), "0%");
    // 25 of 50 frames bring the count to 3.5 of 30. The label cuts this to 3, but the percentage
    // uses the uncut value: 11.67 rounds up to 12, where 3 of 30 would give 10.
    RunShare(0.5f);
    EXPECT_EQ(first.Text(), "12%");
    EXPECT_EQ(second.Text(), "<color=\"white\">3</color>/30");
    // 25 and 30 frames make 55, a little past the end of the tween, so the settled figures are
    // read.
    RunShare(0.6f);
    EXPECT_EQ(first.Text(), "24%");
    EXPECT_EQ(second.Text(), "<color=\"white\">7</color>/30");
    EXPECT_FLOAT_EQ(ring.fillAmount, 7.0f / 30.0f);

    counter.RefreshStats(0, 0);
    EXPECT_EQ(first.Text(), "0%") << "an empty whole is not a division by zero";
}

TEST_F(StatisticsFigures, TheRankBarPlacesItsCursorPastTheMinimumFill)
{
    auto& bar = Figure<PlayerStatsRankBar>();
    bar.barCursor = &cursor;
    bar.starCounter = &first;
    // The label adds the 10 to both sides: 10 + 5 of 10 + 20. The cursor follows 5 of 20 alone:
    // 0.06 + 0.25 * 0.94 = 0.295.
    bar.RefreshStats(PlayerRankInfo(PlayerRank{"rank.adept", "", 20, {}}, 10, 5, 1, false));
    EXPECT_NEAR(cursor.anchorMax.x, 0.295f, 1e-6f);
    EXPECT_EQ(first.Text(), "<sprite=1> 15/30");
    ASSERT_TRUE(bar.Animate().has_value());
    EXPECT_NEAR(cursor.anchorMax.x, 0.06f, 1e-6f);
    EXPECT_EQ(first.Text(), "<sprite=1> 0/30");
    RunShare(1.2f);
    EXPECT_NEAR(cursor.anchorMax.x, 0.295f, 1e-6f);
    EXPECT_EQ(first.Text(), "<sprite=1> 15/30");
}

TEST_F(StatisticsFigures, ACounterWithoutValueShowsADashAndDoesNotCount)
{
    auto& simple = Figure<PlayerStatsSimpleCounter>();
    simple.counterText = &first;
    simple.RefreshStats(std::nullopt);
    EXPECT_EQ(first.Text(), "-");
    EXPECT_FALSE(simple.Animate().has_value());

    simple.RefreshStats(437);
    auto& pair = Figure<PlayerStatsDoubleCounter>();
    pair.firstCounterText = &second;
    pair.secondCounterText = &third;
    pair.RefreshStats(9, 41);
    ASSERT_TRUE(simple.Animate().has_value());
    ASSERT_TRUE(pair.Animate().has_value());
    EXPECT_EQ(second.Text(), "0");
    RunShare(0.5f);
    // Half of 437 is 218.5 and one frame of 50 moves the count by about 8.7, so the tolerance of
    // 10 covers one frame either way.
    EXPECT_NEAR(std::stoi(first.Text()), 218, 10) << "about half, on a frame boundary";
    RunShare(0.6f);
    EXPECT_EQ(first.Text(), "437");
    EXPECT_EQ(second.Text(), "9");
    EXPECT_EQ(third.Text(), "41");
}

TEST_F(StatisticsFigures, ATrackRowSumsItsWorldsFromTheLiveProfile)
{
    ZtTest::ProfileContent content;
    auto state = std::make_unique<PlayerState>();
    Brindell::Zintar2::SaveSystem::LevelProgression merged;
    state->PushVictoryResultForLevel("L1-1", ZtTest::Victory(true, 3, 10, 30.0f, 0.5f, 0.25f, 2), merged);
    state->PushDeathResultForLevel("L2-1", ZtTest::Death(3, 0.4f, 0.5f, 2));
    PlayerStateManager::SetPlayerState(std::move(state));

    auto& row = Figure<PlayerStatsTrackRow>();
    row.trackId = "ClassicTrack";
    auto& stars = Figure<PlayerStatsRingCounter>();
    auto& gold = Figure<PlayerStatsDoubleCounter>();
    auto& deaths = Figure<PlayerStatsSimpleCounter>();
    auto& reaction = Figure<PlayerStatsSimpleCounter>();
    reaction.counterText = &first;
    row.collectedStarsCounter = &stars;
    row.earnedGoldCounter = &gold;
    row.deathCounter = &deaths;
    row.averageReactionTimeCounter = &reaction;
    // Only the reaction counter has a label, so the others are read through their value fields.
    // Four levels of three stars make the 12, and one gold for each level makes the 4.
    row.RefreshStats();
    // The reference variant's classic track: W1 with three levels, W2 with one.
    EXPECT_EQ(stars.value, 3);
    EXPECT_EQ(stars.maxValue, 12);
    EXPECT_EQ(gold.firstValue, 1);
    EXPECT_EQ(gold.secondValue, 4);
    EXPECT_EQ(deaths.value, 1);
    EXPECT_EQ(first.Text(), "375") << "the mean of 0.25 s and 0.5 s over two samples each, in ms";

    // The row keeps its wiring and reads whichever profile is installed at the time of the call,
    // so refreshing again is enough to drop the old totals.
    PlayerStateManager::SetPlayerState(std::make_unique<PlayerState>());
    row.RefreshStats();
    EXPECT_EQ(first.Text(), "-") << "no reaction yet";
    EXPECT_EQ(stars.value, 0);
}
