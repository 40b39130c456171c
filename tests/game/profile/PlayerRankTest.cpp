/*
 * Checks how a star total becomes a rank and the progress within it. WithStars spreads the total
 * over level records, GetCurrentRank measures the profile against the ladder in the settings, and
 * the resulting info is compared by field, as a whole and as text. A ProfileContent must be alive
 * for those calls because it supplies the ladder; the last test hands its own ladder to
 * GetRankForStars and goes without.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "game/frontend/stats/PlayerStatsManager.h"
#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::PlayerStats;
using Brindell::Zintar2::SaveSystem::LevelProgression;
using Brindell::Zintar2::SaveSystem::PlayerState;

namespace
{
// A profile whose records hold that many stars in all.
PlayerState WithStars(int _stars)
{
    PlayerState state;
    for (int level = 0; _stars > 0; ++level)
    {
        LevelProgression record;
        // At most three stars go into one record, so 35 stars become eleven records of 3 and one
        // of 2, and 0 stars leave the profile without records.
        record.unlockedStars = std::min(_stars, 3);
        _stars -= record.unlockedStars;
        const std::string index = std::to_string(level);
        state.ForceProgressionUpdate("L" + index, record);
    }
    return state;
}
} // namespace

TEST(PlayerRanks, StarsClimbTheLadderOfTheSettings)
{
    ZtTest::ProfileContent content; // ranks of 10, 20 and 30 stars
    struct Row
    {
        int stars;
        int rankIndex;
        int below;
        int inRank;
        bool last;
        int remaining;
        float ratio;
    };
    // Each threshold is the width of its rank, not a running total: the ranks start at 0, 10 and
    // 30 stars. With 35 stars, 30 lie below and 5 of 30 are in the rank, so 25 remain. From 60 on
    // the ladder is used up: all stars count as below, and the last rank reports 0 in it and 30
    // remaining.
    const Row rows[] = {
        {0, 0, 0, 0, false, 10, 0.0f},        {9, 0, 0, 9, false, 1, 0.9f},   {10, 1, 10, 0, false, 20, 0.0f},
        {35, 2, 30, 5, false, 25, 5.0f / 30}, {60, 2, 60, 0, true, 30, 0.0f}, {75, 2, 75, 0, true, 30, 0.0f},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.stars);
        const PlayerRankInfo info = PlayerStatsManager::GetCurrentRank(WithStars(row.stars));
        EXPECT_EQ(info.rankIndex, row.rankIndex);
        EXPECT_EQ(info.starsUpToRank, row.below);
        EXPECT_EQ(info.starsInRank, row.inRank);
        EXPECT_EQ(info.isLastRank, row.last);
        EXPECT_EQ(info.RemainingStarsInRank(), row.remaining);
        EXPECT_FLOAT_EQ(info.RankCompletionRatio(), row.ratio);
    }
}

TEST(PlayerRanks, InfosOfTheSameStarsAreEqualAndOneMoreStarDiffers)
{
    ZtTest::ProfileContent content;
    EXPECT_EQ(PlayerStatsManager::GetCurrentRank(WithStars(12)),
              PlayerStatsManager::GetCurrentRank(WithStars(12)));
    EXPECT_NE(PlayerStatsManager::GetCurrentRank(WithStars(12)),
              PlayerStatsManager::GetCurrentRank(WithStars(13)));
    EXPECT_NE(PlayerStatsManager::GetCurrentRank(WithStars(9)),
              PlayerStatsManager::GetCurrentRank(WithStars(10)));
    // Of 15 stars, 10 fill the first rank and 5 count towards the 20 of the second: 15 remain, and
    // 5 / 20 is 0.25.
    const std::string text = PlayerStatsManager::GetCurrentRank(WithStars(15)).ToString();
    EXPECT_NE(
        text.find(" - Stars: 20 - Rewards: [Diamonds: 10 - Collectibles: cube_gold], RemainingStars: 15, "
                  "RankCompletionRatio: 0.25"),
        std::string::npos)
        << text;
}

TEST(PlayerRanks, ALadderWithoutRanksOrThresholdsGivesNoNonsense)
{
    Engine::LogCapture log;
    const PlayerRankInfo none = PlayerStatsManager::GetRankForStars(7, {});
    EXPECT_TRUE(none.isLastRank);
    EXPECT_TRUE(log.Contains("no player rank"));
    // A rank of width 0 would make the ratio a division by zero; it has to come out as 0.
    const PlayerRankInfo zero = PlayerStatsManager::GetRankForStars(7, {PlayerRank{"rank.zero", "", 0, {}}});
    EXPECT_TRUE(zero.isLastRank);
    EXPECT_FLOAT_EQ(zero.RankCompletionRatio(), 0.0f);
}
