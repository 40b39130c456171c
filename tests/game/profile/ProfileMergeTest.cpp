/*
 * Checks how two copies of a profile from different devices are merged into one. Per-device values
 * are stored under indexes into each profile's own list of identifiers, so the same index can mean
 * different devices, and a merge has to translate the other's indexes through the identifiers
 * before it compares anything. OnDevice and Played build such profiles, and Merge changes the one
 * it is called on. Its result says whether anything changed; counts, balances, times and flags
 * each follow a rule of their own.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "game/profile/PlayerState.h"

#include <gtest/gtest.h>

using namespace Brindell::Zintar2::SaveSystem;
using Brindell::Zintar2::Definitions::CollectibleType;
using ZtTest::Death;
using ZtTest::Victory;

namespace
{
// A profile as a device with that identifier would have written it.
PlayerState OnDevice(const std::string& _identifier)
{
    PlayerState state;
    // The identifier gets index 0. Two profiles built this way both use 0, but for different
    // devices.
    state.knownDeviceGUIDs = {_identifier};
    return state;
}

// A record of one level played on the profile's devices: (device index, attempts, best, mean, samples).
struct DevicePlays
{
    int index;
    int plays;
    float best;
    float mean;
    int samples;
};

LevelProgression Played(std::initializer_list<DevicePlays> _devices)
{
    LevelProgression record;
    // The samples go in with the first attempt only, because the mean already stands for all of
    // them: three plays with 6 samples give a sample count of 6, not 18. The attempt number serves
    // as the room count.
    for (const DevicePlays& device : _devices)
        for (int play = 0; play < device.plays; ++play)
            record.MergeWithDeathResult(Death(play, device.best, device.mean, play == 0 ? device.samples : 0),
                                        device.index);
    return record;
}

class ProfileMerge : public ::testing::Test
{
  protected:
    ZtTest::ProfileContent content;
};
} // namespace

TEST_F(ProfileMerge, EachDeviceCountsOnceWithItsLargerCount)
{
    PlayerState own = OnDevice("device-1");
    own.progressionByLevel["L"] = Played({{0, 3, 0.5f, 1.0f, 6}});
    PlayerState other = OnDevice("device-2");
    // In this profile device-1 has index 1, while in the receiving one it has index 0. The record
    // below therefore holds an older copy of device-1's history under 1.
    other.knownDeviceGUIDs.push_back("device-1");
    other.progressionByLevel["L"] = Played({{0, 2, 0.4f, 2.0f, 4}, {1, 1, 0.9f, 1.0f, 2}});

    EXPECT_TRUE(own.Merge(other));
    const LevelProgression& merged = own.progressionByLevel.at("L");
    EXPECT_EQ(own.knownDeviceGUIDs, (std::vector<std::string>{"device-1", "device-2"}));
    // Device-1 counts with the larger of its two copies, 3 against 1, and device-2 adds its 2.
    // Adding up every entry would give 6 and count one attempt twice.
    EXPECT_EQ(merged.playCount, 5);
    EXPECT_EQ(merged.playCountByDevice, (std::map<std::int32_t, std::int32_t>{{0, 3}, {1, 2}}));
    EXPECT_EQ(merged.deathCount, 5);
    EXPECT_FLOAT_EQ(merged.bestReactionTimeSeconds, 0.4f);
    EXPECT_FLOAT_EQ(merged.bestReactionTimeSecondsByDevice->at(0), 0.5f) << "device 1's better copy";
    EXPECT_FLOAT_EQ(merged.bestReactionTimeSecondsByDevice->at(1), 0.4f);
    // Device 1's history is the longer of its two copies (6 samples), device 2 brings its own 4.
    EXPECT_EQ(merged.averageReactionTime.baseCount, 10);
    // (6 * 1.0 + 4 * 2.0) / 10 = 1.4: the mean is weighted by samples, and the 2 samples of
    // device-1's shorter copy are left out.
    EXPECT_FLOAT_EQ(merged.averageReactionTime.seconds, (6 * 1.0f + 4 * 2.0f) / 10);
    // The merge leaves the flag alone, so a caller that ignores the returned value would not know
    // that a save is needed.
    EXPECT_FALSE(own.isDirty) << "the caller saves";
}

TEST_F(ProfileMerge, AnIdenticalCopyChangesNothing)
{
    PlayerState own = OnDevice("device-1");
    own.progressionByLevel["L"] = Played({{0, 3, 0.5f, 1.0f, 6}});
    own.Diamonds = 20;
    own.MaskTutorial("tutorial.a");
    const PlayerState copy = own;
    // False tells the caller there is nothing to save. Merging the same copy repeatedly must
    // therefore be harmless, and adding the samples again would give 12 instead of 6.
    EXPECT_FALSE(own.Merge(copy));
    EXPECT_EQ(own.progressionByLevel.at("L").averageReactionTime.baseCount, 6)
        << "no sample is counted twice";
    EXPECT_EQ(own.progressionByLevel.at("L").playCount, 3);
}

TEST_F(ProfileMerge, ALevelOnlyTheOtherPlayedIsCopiedUnderThisProfilesDeviceIndexes)
{
    PlayerState own = OnDevice("device-1");
    own.UnlockLevel("L");
    PlayerState other = OnDevice("device-2");
    other.progressionByLevel["L"] = Played({{0, 2, 0.7f, 1.5f, 3}});
    // The other profile lists L as unplayed although it also has a record for it. The record has
    // to win on both sides, so only M is taken over.
    other.unlockedUnplayedLevels = {"M", "L"};
    EXPECT_TRUE(own.Merge(other));
    EXPECT_FALSE(own.unlockedUnplayedLevels.contains("L")) << "played now";
    EXPECT_TRUE(own.unlockedUnplayedLevels.contains("M"));
    const LevelProgression& copied = own.progressionByLevel.at("L");
    // The attempts were stored under index 0 over there. Here 0 is device-1, so device-2 is
    // appended and its 2 plays move to index 1.
    EXPECT_EQ(copied.playCountByDevice, (std::map<std::int32_t, std::int32_t>{{1, 2}}));
    EXPECT_EQ(copied.playCount, 2);
    EXPECT_EQ(own.GetDeviceGUIDFromIndex(1), "device-2");
}

TEST_F(ProfileMerge, BestTimesTakeTheSmallerRecordedOne)
{
    // Zero means that no time was recorded, so it must lose to any real time instead of winning as
    // the smallest. Both orders are listed to show that it does not matter which side holds the
    // zero; two zeros stay zero.
    const std::tuple<float, float, float> rows[] = {{0.0f, 42.0f, 42.0f},
                                                    {42.0f, 0.0f, 42.0f},
                                                    {40.0f, 42.0f, 40.0f},
                                                    {42.0f, 40.0f, 40.0f},
                                                    {0.0f, 0.0f, 0.0f}};
    for (const auto& [mine, theirs, expected] : rows)
    {
        PlayerState own = OnDevice("device-1");
        own.progressionByLevel["L"].bestTimeSeconds = mine;
        PlayerState other = OnDevice("device-2");
        other.progressionByLevel["L"].bestTimeSeconds = theirs;
        own.Merge(other);
        EXPECT_FLOAT_EQ(own.progressionByLevel.at("L").bestTimeSeconds, expected)
            << mine << " and " << theirs;
        // Best reaction times go by the same rule, so the same rows serve for both.
        EXPECT_FLOAT_EQ(LevelProgression::MergeOrAggregateBestReactionTimeSeconds(mine, theirs), expected);
    }
}

TEST_F(ProfileMerge, TheBalanceAddsEachSourceOnce)
{
    PlayerState own = OnDevice("device-1");
    own.Diamonds = 100;
    own.progressionByLevel["L1"].diamondsReceived = 40;
    own.progressionByLevel["L2"].diamondsReceived = 20;
    own.acquiredCollectibles["C1"] = {AcquisitionMethod::Purchased, {}, 20};
    PlayerState other = OnDevice("device-2");
    other.Diamonds = 80;
    other.progressionByLevel["L1"].diamondsReceived = 50;
    other.progressionByLevel["L3"].diamondsReceived = 20;
    other.acquiredCollectibles["C2"] = {AcquisitionMethod::Purchased, {}, 10};
    EXPECT_TRUE(own.Merge(other));
    // Starting from 100: L1 paid 50 there against 40 here, which adds 10; L3 was paid only there
    // and adds 20; C2 was bought only there and takes off 10. L2 and C1 are already part of the
    // 100. Adding the two balances would give 180 and count the shared income twice.
    EXPECT_EQ(own.Diamonds, 120);
    EXPECT_EQ(own.progressionByLevel.at("L1").diamondsReceived, 50);
    EXPECT_TRUE(own.IsOwningCollectible("C2"));

    PlayerState same = OnDevice("device-1");
    same.Diamonds = 100;
    PlayerState equal = OnDevice("device-2");
    equal.Diamonds = 100;
    // The 70 diamonds of L9 appear in one profile only, yet with equal balances they are neither
    // added nor taken off.
    equal.progressionByLevel["L9"].diamondsReceived = 70;
    equal.Merge(same);
    EXPECT_EQ(equal.Diamonds, 100) << "equal balances are left as they are";
}

TEST_F(ProfileMerge, FlagsSelectionsAndRewardTimesFollowTheRules)
{
    PlayerState own = OnDevice("device-1");
    own.SetModifierTutorialStatus("twist.a", ModifierTutorialStatus::Seen);
    own.enabledCollectibles[CollectibleType::Cube] = "cube_start";
    own.lastDailyRewardTime = UtcDateTime{100};
    // This profile has the later purchase, 500 against 400. Its time and its remaining count of 1
    // stay together, so the other's 3 is not brought in.
    own.lastDiamondPurchase = UtcDateTime{500};
    own.remainingDiamondPurchase = 1;
    own.UnlockAchievement("ach.own");
    PlayerState other = OnDevice("device-2");
    other.HasSeenTutorial = true;
    other.MaskTutorial("tutorial.b");
    other.SetModifierTutorialStatus("twist.a", ModifierTutorialStatus::Discarded);
    other.SetModifierTutorialStatus("twist.b", ModifierTutorialStatus::Seen);
    other.enabledCollectibles[CollectibleType::Cube] = "cube_second";
    other.lastDailyRewardTime = UtcDateTime{200};
    other.lastDiamondPurchase = UtcDateTime{400};
    other.remainingDiamondPurchase = 3;
    other.UnlockAchievement("ach.other");
    other.LongestUndefeatedStrike = 99;

    EXPECT_TRUE(own.Merge(other));
    EXPECT_TRUE(own.HasSeenTutorial);
    EXPECT_TRUE(own.HasTutorialBeenMasked("tutorial.b"));
    // Statuses and selections settle a conflict in opposite ways: for a twist known to both, the
    // receiving profile wins, while for a collectible type selected in both, the other one does.
    // What only the other has, such as twist.b, is added.
    EXPECT_EQ(own.GetModifierTutorialStatus("twist.a"), ModifierTutorialStatus::Seen)
        << "this profile's status stays";
    EXPECT_EQ(own.GetModifierTutorialStatus("twist.b"), ModifierTutorialStatus::Seen);
    EXPECT_EQ(own.EnabledCollectibles().at(CollectibleType::Cube), "cube_second")
        << "the other's choice wins";
    EXPECT_EQ(own.lastDailyRewardTime, UtcDateTime{200}) << "the later reward postpones the next one";
    EXPECT_EQ(own.lastDiamondPurchase, UtcDateTime{500});
    EXPECT_EQ(own.remainingDiamondPurchase, 1);
    // Achievements and the longest strike are not carried over: ach.other is missing here, and the
    // strike stays at 0 in spite of the other's 99.
    EXPECT_EQ(own.unlockedAchievementIds, (std::vector<std::string>{"ach.own"}));
    EXPECT_EQ(own.LongestUndefeatedStrike, 0);
}

TEST_F(ProfileMerge, TotalsSetByHandAreNotLostToEmptyDeviceMaps)
{
    PlayerState own = OnDevice("device-1");
    // Only the totals are filled in, with no per-device entries behind them. Recomputing them from
    // the device maps after the merge would leave just the other's single attempt.
    LevelProgression byHand;
    byHand.playCount = 7;
    byHand.deathCount = 4;
    byHand.bestReactionTimeSeconds = 0.3f;
    byHand.averageReactionTime = {0.8f, 12};
    own.ForceProgressionUpdate("L", byHand);
    PlayerState other = OnDevice("device-2");
    other.progressionByLevel["L"] = Played({{0, 1, 0.6f, 1.0f, 1}});
    own.Merge(other);
    const LevelProgression& merged = own.progressionByLevel.at("L");
    // The larger total stays: 7 rather than the other's 1 or a sum of 8. The 12 samples of the
    // mean are kept in the same way.
    EXPECT_EQ(merged.playCount, 7);
    EXPECT_EQ(merged.deathCount, 4);
    EXPECT_FLOAT_EQ(merged.bestReactionTimeSeconds, 0.3f);
    EXPECT_EQ(merged.averageReactionTime.baseCount, 12);
}

TEST_F(ProfileMerge, AValueOfAnUnknownDeviceIsLeftOutRatherThanFiledUnderAnother)
{
    PlayerState own = OnDevice("device-1");
    own.progressionByLevel["L"] = Played({{0, 1, 0.5f, 1.0f, 1}});
    PlayerState other = OnDevice("device-2");
    // The other profile knows one device, so index 5 has no identifier and cannot be translated.
    other.progressionByLevel["L"] = Played({{5, 2, 0.4f, 1.0f, 1}});
    Engine::LogCapture log;
    own.Merge(other);
    EXPECT_TRUE(log.Contains("unknown device index 5"));
    // device-2 has no values in that record and is not added to the list either.
    EXPECT_EQ(own.knownDeviceGUIDs, (std::vector<std::string>{"device-1"}));
    // The 2 attempts under index 5 are dropped with a log entry. Keeping the bare index would
    // credit them to whichever device later received that number here.
    EXPECT_EQ(own.progressionByLevel.at("L").playCountByDevice,
              (std::map<std::int32_t, std::int32_t>{{0, 1}}));
}
