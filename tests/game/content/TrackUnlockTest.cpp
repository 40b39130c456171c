// The tracks beyond the classic one, as a new player meets them: locked, and opened by the classic levels
// that the content names, the daily and weekly levels for every date at once.
#include "tests/game/content/ShippedContentTest.h"

#include "engine/core/DateTime.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

using Brindell::Collections::Definitions::GameConfig;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;

namespace
{
// Adds an empty player profile to the shipped content, so that what is locked follows from the
// content alone.
class TrackUnlocks : public ShippedContentTest
{
  protected:
    void SetUp() override
    {
        ShippedContentTest::SetUp();
        // A new state for each test: an unlock made in one does not open levels in the next.
        PlayerStateManager::SetPlayerState(std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the player state goes before the definitions are
        // reset.
        PlayerStateManager::SetPlayerState(nullptr);
        ShippedContentTest::TearDown();
    }
    static const LevelDefinition& Level(const std::string& _id)
    {
        const auto* level = GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, _id);
        EXPECT_NE(level, nullptr) << _id;
        // Refers to the database's own object, not a copy, which is why the test below can compare
        // levels by address.
        return *level;
    }
};
} // namespace

// Checks each link from both ends: the classic level names the level it opens, and that level
// names the classic one back.
TEST_F(TrackUnlocks, EachTrackOpensFromTheClassicLevelThatUnlocksIt)
{
    struct Row
    {
        const char* level;
        const char* unlocker;
        const char* track;
    };
    // The unlockers are all ninth levels of their worlds; the daily and the weekly level share a
    // track but open from different worlds.
    const Row rows[] = {
        {"WorldRush-1", "WorldColors-9", "ChallengeTrack"},
        {"WorldTwists-1", "WorldLogic-9", "ChallengeTrack"},
        {"WorldExtra-1", "WorldRainbow-9", "ExtraTrack"},
        {"Daily1", "WorldNot-9", "DailyTrack"},
        {"Weekly1", "WorldImpossible-9", "DailyTrack"},
    };
    // With an empty profile the first classic level is already open, or a new player could start
    // nowhere.
    EXPECT_TRUE(Level("WorldBasics-1").Unlocked());
    for (const Row& row : rows)
    {
        const LevelDefinition& level = Level(row.level);
        const LevelDefinition& unlocker = Level(row.unlocker);
        EXPECT_FALSE(level.Unlocked()) << row.level;
        // Stops here when the link is missing, because the next line reads through the pointer.
        ASSERT_NE(unlocker.FirstOtherTrackUnlockedLevel(), nullptr) << row.unlocker;
        EXPECT_EQ(unlocker.FirstOtherTrackUnlockedLevel()->GameId(), row.level);
        EXPECT_TRUE(unlocker.WillUnlockOtherTrackLevel()) << row.unlocker;
        ASSERT_NE(level.World(), nullptr);
        EXPECT_EQ(level.World()->Track()->GameId(), row.track);
        // Compares addresses: it must be the very definition in the database.
        EXPECT_EQ(level.UnlockingLevel(), &unlocker) << row.level;
    }
    // Inside a track's world, each level opens the next.
    EXPECT_TRUE(Level("WorldRush-1").IsUnlockingNextLevelInTrack());
}

// A daily level is generated anew every day: once its authored level is open, every date's level is.
TEST_F(TrackUnlocks, ADailyLevelOpenForOneDateIsOpenForEveryDate)
{
    const auto* daily = dynamic_cast<const RecurrentLevelDefinition*>(&Level("Daily1"));
    ASSERT_NE(daily, nullptr);
    // Both copies are made before the unlock, so the checks after it show that a copy asks the
    // player state at the time of the call.
    const auto today = daily->InstantiateForDate(Engine::DateTime{2027, 3, 1});
    const auto tomorrow = daily->InstantiateForDate(Engine::DateTime{2027, 3, 2});
    EXPECT_FALSE(today->Unlocked());
    // The unlock is stored under the authored id, the one name that the copies of all dates have
    // in common.
    PlayerStateManager::PlayerState()->UnlockLevel("Daily1");
    EXPECT_TRUE(today->Unlocked());
    EXPECT_TRUE(tomorrow->Unlocked());
    // The dated copy has an id of its own, so it is open through its source and not by a matching
    // id.
    EXPECT_NE(today->GameId(), "Daily1");
}
