/*
 * Checks how the result of one attempt is folded into a level's record and which improvement flags
 * the merge answers. The flags are bits, so the tests compare them as sums: 1 stars, 2 time, 4
 * rooms, 8 reaction, and 22 for gold, which includes time and rooms. The record keeps totals and,
 * beside them, maps by device that appear only when there is something to store. Mean reaction
 * times are folded by sample count, both in the record and in the tests of the folding itself.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "game/profile/LevelProgression.h"

#include <gtest/gtest.h>

#include <map>

using namespace Brindell::Zintar2::SaveSystem;
using ZtTest::Death;
using ZtTest::Victory;

namespace
{
constexpr int DEVICE = 0;

// Turns the flags into a number, so that combinations without a name of their own can be compared
// and printed.
int Flags(LevelProgressionImprovements _flags)
{
    return static_cast<int>(_flags);
}

struct VictoryCase
{
    const char* name;
    LevelVictoryResult result;
    int expectedFlags;
    float expectedBestReaction;
    bool expectsDeviceBest;
};
} // namespace

TEST(LevelResults, FirstVictoryOnANewRecordAnswersEverythingItSet)
{
    // Gold with stars and a reaction is 22 + 1 + 8 = 31. The last row shows that any time counts
    // on a new record, while zero stars, rooms and reaction set nothing.
    const VictoryCase cases[] = {
        // Time and RoomCount sit inside Gold's 22.
        {"gold", Victory(true, 3, 30, 42.0f, 0.6f, 0.8f, 30), 31, 0.6f, true},
        {"no gold", Victory(false, 2, 30, 42.0f, 0.6f, 0.8f, 30), 1 + 2 + 4 + 8, 0.6f, true},
        {"no star, no room, no reaction", Victory(false, 0, 0, 42.0f, 0.0f), 2, 0.0f, false},
    };
    for (const VictoryCase& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty record, so nothing has to be beaten.
        LevelProgression record;
        EXPECT_EQ(Flags(record.MergeWithVictoryResult(row.result, DEVICE)), row.expectedFlags);
        EXPECT_EQ(record.playCount, 1);
        EXPECT_EQ(record.playCountByDevice, (std::map<std::int32_t, std::int32_t>{{DEVICE, 1}}));
        EXPECT_EQ(record.deathCount, 0);
        // The death map stays absent, not merely empty, until a first death.
        EXPECT_FALSE(record.deathCountByDevice.has_value());
        EXPECT_FLOAT_EQ(record.bestReactionTimeSeconds, row.expectedBestReaction);
        EXPECT_EQ(record.bestReactionTimeSecondsByDevice.has_value(), row.expectsDeviceBest);
        EXPECT_FLOAT_EQ(record.bestTimeSeconds, 42.0f);
        EXPECT_EQ(record.gold, row.result.gold);
    }
}

TEST(LevelResults, ANewGoldCubeIsRecognisedByAllOfItsBits)
{
    EXPECT_TRUE(HasImprovement(LevelProgressionImprovements::Gold, LevelProgressionImprovements::Gold));
    // A better time and room count alone are 6, which shares bits with 22 but is no gold cube.
    EXPECT_FALSE(HasImprovement(LevelProgressionImprovements::Time | LevelProgressionImprovements::RoomCount,
                                LevelProgressionImprovements::Gold));
    // 31 has more bits than the stars flag asks for; only the asked ones have to be present.
    EXPECT_TRUE(
        HasImprovement(static_cast<LevelProgressionImprovements>(31), LevelProgressionImprovements::Stars));
}

TEST(LevelResults, LaterAttemptsAnswerOnlyWhatTheyBeat)
{
    struct Row
    {
        const char* name;
        bool victory;
        LevelVictoryResult won;
        LevelDeathResult lost;
        int expectedFlags;
    };
    // Each row is measured against 2 stars, 30 rooms, 42 s and a reaction of 0.6 s. The gold row
    // has fewer rooms and a slower time, yet answers 22, since gold brings those two bits with it.
    // Deaths can beat only rooms and reaction: 40 rooms give 4, and 0.3 s adds 8.
    const Row rows[] = {
        {"slower victory, fewer stars", true, Victory(false, 1, 20, 50.0f, 0.9f, 1.0f, 10), {}, 0},
        {"faster victory", true, Victory(false, 1, 20, 30.0f, 0.9f, 1.0f, 10), {}, 2},
        {"gold on the second try", true, Victory(true, 2, 25, 45.0f, 0.7f, 1.0f, 10), {}, 22},
        {"more stars and a faster reaction", true, Victory(false, 3, 20, 50.0f, 0.4f, 1.0f, 10), {}, 1 + 8},
        {"death further on, faster", false, {}, Death(40, 0.3f, 0.5f, 5), 4 + 8},
        {"death further on, slower", false, {}, Death(40, 0.9f, 0.5f, 5), 4},
        {"short death", false, {}, Death(3, 0.9f, 0.5f, 5), 0},
        {"death without a reaction", false, {}, Death(3, 0.0f), 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        LevelProgression record;
        record.MergeWithVictoryResult(Victory(false, 2, 30, 42.0f, 0.6f, 0.8f, 30), DEVICE);
        // A copy taken before the second attempt, to show which fields a death leaves alone.
        const LevelProgression before = record;
        const LevelProgressionImprovements flags = row.victory
                                                       ? record.MergeWithVictoryResult(row.won, DEVICE)
                                                       : record.MergeWithDeathResult(row.lost, DEVICE);
        EXPECT_EQ(Flags(flags), row.expectedFlags);
        EXPECT_EQ(record.playCount, 2);
        EXPECT_EQ((*record.playCountByDevice)[DEVICE], 2);
        EXPECT_EQ(record.deathCount, row.victory ? 0 : 1);
        // The first victory brought 30 samples, and later results may add to them but never
        // replace them.
        EXPECT_GE(record.averageReactionTime.baseCount, 30);
        if (!row.victory)
        {
            // A death never touches what only victories give.
            EXPECT_EQ(record.gold, before.gold);
            EXPECT_EQ(record.unlockedStars, before.unlockedStars);
            EXPECT_EQ(record.bestTimeSeconds, before.bestTimeSeconds);
            EXPECT_EQ((*record.deathCountByDevice)[DEVICE], 1);
        }
        // Zero is numerically below 0.6 but stands for no reaction, so it must not become the
        // best. Victory rows are left out because their unused death result is zero as well.
        if (row.lost.bestReactionTimeSeconds == 0.0f && !row.victory)
        {
            EXPECT_FLOAT_EQ((*record.bestReactionTimeSecondsByDevice)[DEVICE], 0.6f);
        }
    }
}

TEST(LevelResults, EachDeviceKeepsItsOwnCountsBestsAndMeans)
{
    LevelProgression record;
    record.MergeWithVictoryResult(Victory(false, 1, 10, 40.0f, 0.5f, 1.0f, 4), 0);
    record.MergeWithDeathResult(Death(12, 0.8f, 2.0f, 4), 1);
    EXPECT_EQ(record.playCount, 2);
    EXPECT_EQ(record.playCountByDevice, (std::map<std::int32_t, std::int32_t>{{0, 1}, {1, 1}}));
    // Device 0 has only won, so it has no entry here instead of a zero.
    EXPECT_EQ(record.deathCountByDevice, (std::map<std::int32_t, std::int32_t>{{1, 1}}));
    EXPECT_EQ(record.bestReactionTimeSecondsByDevice, (std::map<std::int32_t, float>{{0, 0.5f}, {1, 0.8f}}));
    EXPECT_FLOAT_EQ(record.bestReactionTimeSeconds, 0.5f);
    EXPECT_FLOAT_EQ((*record.averageReactionTimeByDevice)[1].seconds, 2.0f);
    EXPECT_EQ((*record.averageReactionTimeByDevice)[1].baseCount, 4);
    // The overall mean takes both devices together: (1.0 x 4 + 2.0 x 4) / 8 = 1.5.
    EXPECT_FLOAT_EQ(record.averageReactionTime.seconds, 1.5f);
    EXPECT_EQ(record.averageReactionTime.baseCount, 8);
}

TEST(ReactionMeans, FoldingWeighsEachMeanByItsCount)
{
    struct Row
    {
        AverageReactionTimeData own;
        AverageReactionTimeData other;
        AverageReactionTimeData expected;
    };
    // Each mean counts by its samples: 2.0 once and 1.0 three times give 5 / 4 = 1.25. A count of
    // zero or below adds nothing, so the other side comes out unchanged.
    const Row rows[] = {
        {{1.0f, 2}, {0.5f, 2}, {0.75f, 4}}, {{1.0f, 2}, {0.5f, 0}, {1.0f, 2}},
        {{1.0f, 2}, {0.5f, -3}, {1.0f, 2}}, {{0.0f, 0}, {0.4f, 1}, {0.4f, 1}},
        {{2.0f, 1}, {1.0f, 3}, {1.25f, 4}},
    };
    for (const Row& row : rows)
    {
        const AverageReactionTimeData folded = AverageReactionTimeData::Aggregate(row.own, row.other);
        EXPECT_TRUE(folded.Equals(row.expected)) << folded.ToString() << " vs " << row.expected.ToString();
    }
}

TEST(ReactionMeans, EqualityAllowsRoundingButNotAnotherSampleCount)
{
    // A difference of about one part in ten million passes as rounding, while 0.7501, off by more
    // than one in ten thousand, does not.
    EXPECT_TRUE((AverageReactionTimeData{0.75f, 4}).Equals({0.75f * (1.0f + 1e-7f), 4}));
    EXPECT_FALSE((AverageReactionTimeData{0.75f, 4}).Equals({0.7501f, 4}));
    EXPECT_FALSE((AverageReactionTimeData{0.75f, 4}).Equals({0.75f, 5}));
    // A tolerance scaled by the value would shrink to nothing here, and two empty means must still
    // be equal.
    EXPECT_TRUE((AverageReactionTimeData{0.0f, 0}).Equals({0.0f, 0}));
}
