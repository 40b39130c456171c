/*
 * Exercises a player profile through its public operations: attempt results, level locks,
 * tutorials, collectibles, totals, device identifiers and the text dump. The tests share a fixture
 * that sets up content and preferences before it creates an empty profile. An operation is judged
 * by three things together: the value it returns, the dirty flag that says a save is due, and the
 * events it raises, which EventLog writes down as letters. Tests that look at the flag or the
 * events clear the flag or attach the log after their preparation, so that only the operation
 * itself is measured.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateCodec.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>

using namespace Brindell::Zintar2::SaveSystem;
using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::CollectibleCharacterDefinition;
using Brindell::Zintar2::Definitions::CollectibleDefinition;
using Brindell::Zintar2::Definitions::CollectibleType;
using Brindell::Zintar2::Definitions::DatabaseIds;
using ZtTest::Death;
using ZtTest::Victory;

namespace
{
// Counts the raises of each profile event while it lives.
struct EventLog
{
    // Each raise appends one letter, so a single string comparison checks which events fired, how
    // often and in what order; an empty string means silence. The handlers capture this log's
    // address, so it must stay where it was built while events can still be raised.
    explicit EventLog(PlayerState& _state)
    {
        _state.OnDiamondsBalanceChanged.Subscribe([this] { order += "D"; });
        _state.OnStarsUnlocked.Subscribe([this] { order += "S"; });
        _state.OnPlayCountChanged.Subscribe([this] { order += "P"; });
        _state.OnLevelLockStatusChanged.Subscribe([this] { order += "L"; });
    }
    std::string order;
};

const CollectibleDefinition& Collectible(const std::string& _id)
{
    return ZtTest::LevelsContent::Definition<CollectibleDefinition>(DatabaseIds::COLLECTIBLES, _id);
}

class PlayerProfile : public ::testing::Test
{
  protected:
    // Declared before the profile on purpose: members are built in order and destroyed in reverse,
    // so definitions and preferences are there for the profile's whole life.
    ZtTest::ProfileContent content;
    PlayerState state;
};
} // namespace

TEST_F(PlayerProfile, FirstVictoryCreatesTheRecordAndLeavesTheUnplayedLevels)
{
    state.UnlockLevel("L1-2");
    // Unlocking has already marked the profile dirty. Without this reset the check after the
    // victory would pass even if the victory did not set the flag.
    state.isDirty = false;
    EventLog events(state);
    LevelProgression merged;
    const auto flags =
        state.PushVictoryResultForLevel("L1-2", Victory(false, 2, 10, 30.0f, 0.5f, 0.7f, 10), merged);
    // The four lowest bits are all set, 15 as one number: a first victory that brings stars
    // reports every one of them in the same call.
    EXPECT_EQ(static_cast<int>(flags), 1 + 2 + 4 + 8);
    EXPECT_EQ(events.order, "PS") << "the play count first, the stars after the record is stored";
    EXPECT_TRUE(state.isDirty);
    EXPECT_FALSE(state.unlockedUnplayedLevels.contains("L1-2"));
    // The level has left the unplayed list, so from here on it is its record that keeps it
    // unlocked.
    EXPECT_TRUE(state.IsLevelUnlocked("L1-2"));
    LevelProgression stored;
    ASSERT_TRUE(state.TryGetProgressionForLevel("L1-2", stored));
    EXPECT_EQ(stored.unlockedStars, merged.unlockedStars);
    EXPECT_EQ(stored.playCount, 1);
    EXPECT_FLOAT_EQ(state.TotalPlayedTime, 30.0f);

    // A victory without new stars raises no star event.
    events.order.clear();
    state.PushVictoryResultForLevel("L1-2", Victory(false, 0, 10, 31.0f, 0.5f), merged);
    // The play count event comes with every attempt, while the star event needs stars beyond those
    // already recorded.
    EXPECT_EQ(events.order, "P");
    // A victory whose time was never set leaves the total play time finite.
    LevelVictoryResult unset;
    state.PushVictoryResultForLevel("L1-2", unset, merged);
    // 30 + 31 = 61: the unset time adds nothing. Had it been added as it stands, the total could
    // not be trusted from then on, because later victories only add to it.
    EXPECT_FLOAT_EQ(state.TotalPlayedTime, 61.0f);
}

TEST_F(PlayerProfile, DeathOnAnUnwonLevelKeepsItUnlockedButNoLongerUnplayed)
{
    state.UnlockLevel("L1-2");
    ASSERT_EQ(state.GetUnplayedLevelByTrackCount("ClassicTrack"), 2) << "L1-1 unlocked at start, and L1-2";
    EventLog events(state);
    state.PushDeathResultForLevel("L1-2", Death(4, 0.5f));
    EXPECT_EQ(events.order, "P");
    // A win takes the level off this list, a death does not. The list keeps an unwon level
    // unlocked, so its name says less than it seems: the level has been attempted and is still in
    // it.
    EXPECT_TRUE(state.unlockedUnplayedLevels.contains("L1-2"));
    EXPECT_TRUE(state.IsLevelUnlocked("L1-2"));
    // This count goes by attempts rather than by the list, so the one death lowers it from 2 to 1
    // and only L1-1 is left.
    EXPECT_EQ(state.GetUnplayedLevelByTrackCount("ClassicTrack"), 1);
    // A death result built by the helper carries no play time, so the total stays at 0.
    EXPECT_FLOAT_EQ(state.TotalPlayedTime, 0.0f);
    EXPECT_EQ(state.GetUnplayedLevelByTrackCount("NoSuchTrack"), 0);
}

TEST_F(PlayerProfile, DailyLevelsCountAsUnplayedUntilTheirFirstAttempt)
{
    EXPECT_EQ(state.GetUnplayedDailyLevelCount(), 2) << "unlocked or not";
    state.PushDeathResultForLevel("D-1", Death(1, 0.0f));
    EXPECT_EQ(state.GetUnplayedDailyLevelCount(), 1);
    LevelProgression untouched;
    // The record exists but its play count is 0. Counting records instead of attempts would
    // wrongly drop D-2 here.
    state.ForceProgressionUpdate("D-2", untouched);
    EXPECT_EQ(state.GetUnplayedDailyLevelCount(), 1) << "a record without an attempt is still unplayed";
}

TEST_F(PlayerProfile, LockingALevelForgetsItsRecordAndTellsBothListeners)
{
    LevelProgression merged;
    // The level was never unlocked explicitly: the record of the victory alone makes it count as
    // unlocked, and locking therefore has to remove that record.
    state.PushVictoryResultForLevel("L1-3", Victory(false, 1, 10, 30.0f, 0.5f), merged);
    EventLog events(state);
    state.LockLevel("L1-3");
    // The lock event is raised first, then the play count event, since the attempts went away with
    // the record.
    EXPECT_EQ(events.order, "LP");
    EXPECT_FALSE(state.IsLevelUnlocked("L1-3"));
    state.LockLevel("L1-3");
    EXPECT_EQ(events.order, "LP") << "a locked level is not locked again";
}

TEST_F(PlayerProfile, OperationsMarkTheProfileDirtyExactlyWhenTheyChangeIt)
{
    struct Row
    {
        const char* name;
        std::function<void(PlayerState&)> setUp;
        std::function<void(PlayerState&)> operation;
        bool dirty;
        std::string events;
    };
    const auto nothing = [](PlayerState&) {};
    // Many rows come in pairs: an operation that changes something, then the same one with nothing
    // left to change, which must leave the flag clear and raise no event. Writing HasSeenTutorial
    // directly leaves the flag clear although the value changed, so code that assigns fields
    // itself must also see to the flag, as MarkTutorialSeen does. Several changes, such as masking
    // a tutorial, make the profile dirty without raising any of the four events.
    const Row rows[] = {
        {"unlock a new level", nothing, [](PlayerState& _s) { _s.UnlockLevel("L2-1"); }, true, "L"},
        {"unlock a played level", [](PlayerState& _s) { _s.PushDeathResultForLevel("L2-1", Death(1, 0.f)); },
         [](PlayerState& _s) { _s.UnlockLevel("L2-1"); }, false, ""},
        {"mask a new tutorial", nothing, [](PlayerState& _s) { _s.MaskTutorial("tutorial.a"); }, true, ""},
        {"mask a masked tutorial", [](PlayerState& _s) { _s.MaskTutorial("tutorial.a"); },
         [](PlayerState& _s) { _s.MaskTutorial("tutorial.a"); }, false, ""},
        {"reset an unknown tutorial", nothing, [](PlayerState& _s) { _s.ResetMaskedTutorial("tutorial.a"); },
         false, ""},
        {"reset every tutorial of none", nothing, [](PlayerState& _s) { _s.ResetAllMaskedTutorials(); },
         false, ""},
        {"set a twist to New", nothing,
         [](PlayerState& _s) { _s.SetModifierTutorialStatus("twist", ModifierTutorialStatus::New); }, false,
         ""},
        {"set a twist to Seen", nothing,
         [](PlayerState& _s) { _s.SetModifierTutorialStatus("twist", ModifierTutorialStatus::Seen); }, true,
         ""},
        {"reset every twist of none", nothing, [](PlayerState& _s) { _s.ResetAllModifierTutorialStatuses(); },
         false, ""},
        {"record a new achievement", nothing, [](PlayerState& _s) { _s.UnlockAchievement("ach.1"); }, true,
         ""},
        {"record a known achievement", [](PlayerState& _s) { _s.UnlockAchievement("ach.1"); },
         [](PlayerState& _s) { _s.UnlockAchievement("ach.1"); }, false, ""},
        {"write the seen flag directly", nothing, [](PlayerState& _s) { _s.HasSeenTutorial = true; }, false,
         ""},
        {"mark the tutorial seen", nothing, [](PlayerState& _s) { _s.MarkTutorialSeen(); }, true, ""},
        {"a right answer", nothing, [](PlayerState& _s) { _s.IncreaseUndefeatedStrike(); }, true, ""},
        {"acquire for free", nothing,
         [](PlayerState& _s)
         {
             // The output starts at -1, a balance the call cannot produce here, so a call that
             // forgot to write it would be noticed. A price of 0 succeeds with no diamonds at all
             // and raises no balance event.
             int balance = -1;
             EXPECT_TRUE(_s.TryAcquireCollectible(AcquisitionMethod::Unlocked, "char_priced", 0, balance));
             EXPECT_EQ(balance, 0);
         },
         true, ""},
        {"acquire above the balance", [](PlayerState& _s) { _s.Diamonds = 10; },
         [](PlayerState& _s)
         {
             // A refused purchase still reports the balance: 10 diamonds do not cover 25, nothing
             // is taken, and the caller gets 10 back for display.
             int balance = -1;
             EXPECT_FALSE(_s.TryAcquireCollectible(AcquisitionMethod::Purchased, "char_priced", 25, balance));
             EXPECT_EQ(balance, 10);
         },
         false, ""},
        {"buy", [](PlayerState& _s) { _s.Diamonds = 30; },
         [](PlayerState& _s)
         {
             // 30 - 25 leaves 5. The balance moved, so this row expects the balance event that the
             // free acquisition does without.
             int balance = -1;
             EXPECT_TRUE(_s.TryAcquireCollectible(AcquisitionMethod::Purchased, "char_priced", 25, balance));
             EXPECT_EQ(balance, 5);
         },
         true, "D"},
        {"select an unowned collectible", nothing,
         [](PlayerState& _s)
         {
             // Ownership is checked before anything is stored: the refusal leaves the profile
             // unchanged.
             EXPECT_EQ(_s.TrySetCollectibleEnabled(CollectibleType::Cube, "cube_second", true),
                       CollectibleActivationResult::NotOwned);
         },
         false, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new profile for each row keeps one row's changes out of the next.
        PlayerState profile;
        row.setUp(profile);
        // The preparation may have set the flag and raised events. Clearing the flag and attaching
        // the log only now leaves just the operation to be measured.
        profile.isDirty = false;
        EventLog events(profile);
        row.operation(profile);
        EXPECT_EQ(profile.isDirty, row.dirty);
        EXPECT_EQ(events.order, row.events);
    }
}

TEST_F(PlayerProfile, MaskedTutorialsAreFoundByIdAndByPrefix)
{
    EXPECT_FALSE(state.HasAnyTutorialBeenMaskedByPrefix("tutorial.double_tap."));
    state.MaskTutorial("tutorial.double_tap.level");
    state.MaskTutorial("tutorial.zz");
    EXPECT_TRUE(state.HasAnyTutorialBeenMaskedByPrefix("tutorial.double_tap."));
    // In alphabetical order the next id after this prefix is tutorial.zz, so a search that took
    // the nearest id without comparing its beginning would answer yes.
    EXPECT_FALSE(state.HasAnyTutorialBeenMaskedByPrefix("tutorial.double_tap.x"));
    EXPECT_TRUE(state.HasTutorialBeenMasked("tutorial.zz"));
    state.ResetMaskedTutorial("tutorial.zz");
    EXPECT_FALSE(state.HasTutorialBeenMasked("tutorial.zz"));
}

TEST_F(PlayerProfile, DeselectingTheSelectedCollectibleLeavesItsTypeWithoutSelection)
{
    // Both have to be owned first, or the selections below would be refused as NotOwned.
    ASSERT_TRUE(state.TryUnlockCollectible("char_start"));
    ASSERT_TRUE(state.TryUnlockCollectible("cube_start"));
    EXPECT_EQ(state.TrySetCollectibleEnabled(CollectibleType::Character, "char_start", true),
              CollectibleActivationResult::Ok);
    EXPECT_EQ(state.TrySetCollectibleEnabled(CollectibleType::Cube, "cube_start", true),
              CollectibleActivationResult::Ok);
    // The character is already selected under its own type. Asking for it under Cube must neither
    // move it nor replace cube_start, which the checks further down confirm.
    EXPECT_EQ(state.TrySetCollectibleEnabled(CollectibleType::Cube, "char_start", true),
              CollectibleActivationResult::Unchanged)
        << "a collectible is selected under one type at most";
    EXPECT_TRUE(state.IsCollectibleSelected(&Collectible("char_start")));
    ASSERT_NE(state.GetSelectedCollectible<CollectibleCharacterDefinition>(CollectibleType::Character),
              nullptr);
    // The cube slot is filled with cube_start, but the requested definition class does not fit, so
    // the result is null and not a wrongly cast pointer.
    EXPECT_EQ(state.GetSelectedCollectible<CollectibleCharacterDefinition>(CollectibleType::Cube), nullptr)
        << "a cube is not a character";

    // Deselecting under another type leaves both selections alone.
    EXPECT_EQ(state.TrySetCollectibleEnabled(CollectibleType::Cube, "char_start", false),
              CollectibleActivationResult::Unchanged);
    EXPECT_EQ(state.EnabledCollectibles().at(CollectibleType::Cube), "cube_start");
    EXPECT_EQ(state.TrySetCollectibleEnabled(CollectibleType::Character, "char_start", false),
              CollectibleActivationResult::Ok);
    // Asked for with the general definition class, so null here means that nothing is selected and
    // not that the class did not fit.
    EXPECT_EQ(state.GetSelectedCollectible<CollectibleDefinition>(CollectibleType::Character), nullptr);
    EXPECT_FALSE(state.IsCollectibleSelected(&Collectible("char_start")));
    Engine::LogCapture log;
    // Null is tolerated: the answer is no, and the mistake shows up in the log.
    EXPECT_FALSE(state.IsCollectibleSelected(nullptr));
    EXPECT_TRUE(log.Contains("CollectionDefinition should not be null"));
}

TEST_F(PlayerProfile, CollectibleCountsLookOnlyAtCollectiblesOnSale)
{
    state.Diamonds = 30;
    // One ordinary collectible, one that is not on sale, and one id without a definition.
    // Ownership is stored by id, so all three can be unlocked.
    for (const char* id : {"char_start", "bg_hidden", "retired_id"})
        ASSERT_TRUE(state.TryUnlockCollectible(id));
    EXPECT_EQ(state.GetOwnedCollectibleCount(), 3) << "every owned id, known or not";
    // Counting by type needs the definition, so retired_id appears in the overall count of 3 but
    // under no type.
    EXPECT_EQ(state.GetOwnedCollectibleCount(CollectibleType::Character), 1);
    EXPECT_EQ(state.GetOwnedCollectibleCount(CollectibleType::Background), 0) << "bg_hidden is not on sale";
    // On sale and not owned: char_second (free), char_priced (25), cube_start (free), untyped_start (free);
    // cube_second (40) is above the balance.
    EXPECT_EQ(state.GetBuyableCollectibleCount(), 4);
    // Of the two cubes only the free cube_start can be had with 30 diamonds.
    EXPECT_EQ(state.GetBuyableCollectibleCount(CollectibleType::Cube), 1);
}

TEST_F(PlayerProfile, TheLastOwnedCollectibleOfATypeCannotBeGivenBack)
{
    state.Diamonds = 100;
    int balance = 0;
    ASSERT_TRUE(state.TryAcquireCollectible(AcquisitionMethod::Purchased, "cube_second", 40, balance));
    // Giving back the only cube would leave the player with none of that type. The refusal also
    // pays nothing back, so the balance stays at 100 - 40 = 60.
    EXPECT_FALSE(state.TryLockCollectible("cube_second")) << "the only cube";
    EXPECT_EQ(state.Diamonds, 60);
    ASSERT_TRUE(state.TryUnlockCollectible("cube_start"));
    ASSERT_EQ(state.TrySetCollectibleEnabled(CollectibleType::Cube, "cube_start", true),
              CollectibleActivationResult::Ok);
    // Two cubes are owned now, so being the last one is no longer the obstacle; being selected is
    // a separate reason to refuse.
    EXPECT_FALSE(state.TryLockCollectible("cube_start")) << "a selected collectible";
    EventLog events(state);
    EXPECT_TRUE(state.TryLockCollectible("cube_second"));
    // 60 plus the 40 paid for cube_second. No event announces the change, so a display that relies
    // on the event has to be refreshed by the caller.
    EXPECT_EQ(state.Diamonds, 100) << "the price comes back";
    EXPECT_EQ(events.order, "") << "without a balance event";
    // It is no longer owned, so there is nothing left to give back.
    EXPECT_FALSE(state.TryLockCollectible("cube_second"));
}

TEST_F(PlayerProfile, TotalsWalkEveryRecord)
{
    EXPECT_FALSE(state.BestReactionTimeSeconds().has_value());
    // A death before any reaction carries play's "no reaction" mark, the largest float: still no time.
    state.PushDeathResultForLevel("L1-4", Death(0, std::numeric_limits<float>::max()));
    EXPECT_FALSE(state.BestReactionTimeSeconds().has_value());
    LevelProgression merged;
    state.PushVictoryResultForLevel("L1-1", Victory(true, 3, 10, 30.0f, 0.5f), merged);
    state.PushVictoryResultForLevel("L1-2", Victory(false, 1, 10, 30.0f, 0.4f), merged);
    state.PushDeathResultForLevel("L1-3", Death(1, 0.0f));
    state.PushDeathResultForLevel("L1-3", Death(1, 0.0f));
    // 3 stars from L1-1 and 1 from L1-2. The deaths are one on L1-4 and two on L1-3, and only the
    // first victory was gold.
    EXPECT_EQ(state.TotalEarnedStars(), 4);
    EXPECT_EQ(state.TotalEarnedGoldCube(), 1);
    EXPECT_EQ(state.TotalDeathCount(), 3);
    // L1-3 never had a reaction: its 0 is no time, not the best one.
    EXPECT_FLOAT_EQ(state.BestReactionTimeSeconds().value_or(-1.0f), 0.4f);
}

TEST_F(PlayerProfile, AnotherDeviceGetsTheNextIndexAndItsOwnValues)
{
    LevelProgression merged;
    state.PushVictoryResultForLevel("L1-1", Victory(false, 1, 10, 30.0f, 0.5f, 1.0f, 2), merged);
    // The same profile on a second device: the identifier comes from that device's preferences.
    std::string error;
    // Decoding returns null and fills the error text when it fails, so the pointer is checked
    // before use.
    std::unique_ptr<PlayerState> copy = PlayerStateCodec::Decode(PlayerStateCodec::Encode(state), error);
    ASSERT_NE(copy, nullptr) << error;
    // Changed after the copy was decoded, and it still takes effect: the identifier is looked up
    // when a result is pushed, not fixed when the profile is loaded.
    Engine::PlayerPrefs::SetString("deviceGUID", "device-b");
    copy->PushDeathResultForLevel("L1-1", Death(4, 0.9f, 2.0f, 2));
    EXPECT_EQ(copy->knownDeviceGUIDs, (std::vector<std::string>{"device-a", "device-b"}));
    ASSERT_TRUE(copy->TryGetProgressionForLevel("L1-1", merged));
    // device-a keeps index 0 and device-b is appended as 1. The per-device values are stored under
    // these indexes, so the order of the known identifiers must not change once values exist.
    EXPECT_EQ((*merged.playCountByDevice)[1], 1);
    EXPECT_EQ((*merged.deathCountByDevice)[1], 1);
    EXPECT_FLOAT_EQ((*merged.bestReactionTimeSecondsByDevice)[1], 0.9f);
    EXPECT_FLOAT_EQ((*merged.averageReactionTimeByDevice)[1].seconds, 2.0f);
    // The total spans both devices: one victory on the first and one death on the second.
    EXPECT_EQ(merged.playCount, 2);
}

TEST_F(PlayerProfile, AMissingDeviceIdentifierIsMadeOnceAndKept)
{
    // The fixture has stored device-a, which would otherwise simply be returned.
    Engine::PlayerPrefs::DeleteKey("deviceGUID");
    const std::string identifier = state.DeviceGUID();
    // The identifier is 32 lowercase hexadecimal digits without separators.
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(identifier.find_first_not_of("0123456789abcdef"), std::string::npos);
    ZtTest::TempPreferences::Restart();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("deviceGUID"), identifier) << "flushed to disk at once";
    // Another profile object gives the same answer, since the identifier belongs to the device's
    // preferences and not to the profile.
    EXPECT_EQ(PlayerState().DeviceGUID(), identifier);
}

TEST_F(PlayerProfile, TheTextDumpShowsTheSavedValuesAndTheRank)
{
    LevelProgression merged;
    state.PushVictoryResultForLevel("L1-1", Victory(false, 3, 10, 30.0f, 0.5f), merged);
    state.MaskTutorial("tutorial.a");
    const std::string text = state.ToString();
    // Each fragment is searched for separately, so lines can be added to the dump or reordered
    // without breaking the test, while the tabs and line ends inside a fragment must stay exact.
    for (const char* fragment : {"PlayerState:\n", "\t- VERSION: 1\n", "\t- isDirty: True\n",
                                 "\t- maskedTutorialIds:\n\t\t- tutorial.a\n",
                                 "\t\tL1-1:\t\t\t-unlockedStars: 3\n", "\t- Player Rank: Player Rank: "})
        EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\nin\n" << text;
}
