/*
 * Builds a small set of level content, looks definitions up by id and checks what they derive from
 * each other: order, positions, themes, unlocks, diamonds and collectibles. Each test first
 * constructs the content object, because the static look-ups take no instance and read what that
 * object has loaded. Tests that depend on progress also install a player profile for their own
 * length. The last three tests hand a level to a game manager and watch how its modifiers shape
 * the rooms or the time. Error paths are checked through a log capture that must be alive before
 * the failing call.
 */
#include "tests/game/levels/LevelsFixture.h"

#include "engine/core/Log.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/definitions/CollectibleDatabase.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/LeaderboardDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"
#include "game/profile/PlayerStateManager.h"

#include <map>
#include <set>

using namespace Brindell::Zintar2::Definitions;
using Brindell::Zintar2::Levels::Generation::Difficulty;
using Brindell::Zintar2::SaveSystem::PlayerState;
using Brindell::Zintar2::SaveSystem::PlayerStateManager;
using ZtTest::LevelsContent;

namespace
{
// The look-ups are static and return references, so tests can compare addresses to prove that two
// definitions are the same object, not just equal ones. An instance has to stay in scope while
// they are used, even where the variable itself is never read.
struct TracksContent : LevelsContent
{
    TracksContent() : LevelsContent("tracks") {}
    static TrackDefinition& Track(const std::string& _id)
    {
        return Definition<TrackDefinition>(DatabaseIds::TRACKS, _id);
    }
    static WorldDefinition& World(const std::string& _id)
    {
        return Definition<WorldDefinition>(DatabaseIds::WORLDS, _id);
    }
    static LevelDefinition& Level(const std::string& _id)
    {
        return Definition<LevelDefinition>(DatabaseIds::LEVELS, _id);
    }
};

// Turns a list of definitions into ids in the same order, so a mismatch prints readable names. A
// null entry becomes "null" and fails the comparison instead of crashing the test.
template <class T> std::vector<std::string> IdsOf(const std::vector<T*>& _definitions)
{
    std::vector<std::string> ids;
    for (const T* definition : _definitions)
        ids.push_back(definition != nullptr ? definition->Id() : "null");
    return ids;
}

// A profile in which only the given levels are unlocked, for the length of a test.
struct Profile
{
    // The state is filled before it is handed over, since ownership moves to the manager. The
    // strings have the form "L2-3", not the definition id "l2_3" that the look-ups take.
    explicit Profile(std::set<std::string> _unlocked)
    {
        auto state = std::make_unique<PlayerState>();
        state->unlockedUnplayedLevels = std::move(_unlocked);
        PlayerStateManager::SetPlayerState(std::move(state));
    }
    // Clears the static state even when a failed ASSERT leaves the test early, so the next test
    // does not inherit these unlocks.
    ~Profile() { PlayerStateManager::SetPlayerState(nullptr); }
};
} // namespace

TEST(WorldsAndTracks, ChildrenComeInOrderWithinTheVariant)
{
    const TracksContent content;
    EXPECT_EQ(IdsOf(TracksContent::Track("classic_ref").WorldDefinitions()),
              (std::vector<std::string>{"w1", "w2", "w3", "w4"}));
    EXPECT_EQ(IdsOf(TracksContent::Track("classic_b").WorldDefinitions()), (std::vector<std::string>{"bw1"}));
    // The level "unordered" sorts before the numbered ones. It still counts as a child of the
    // world, although its order in the track is 0.
    EXPECT_EQ(IdsOf(TracksContent::World("w3").LevelDefinitions()),
              (std::vector<std::string>{"unordered", "l3_1", "l3_2"}));
    EXPECT_EQ(TracksContent::World("w1").Track(), &TracksContent::Track("classic_ref"));
    EXPECT_EQ(TracksContent::World("bw1").Track(), &TracksContent::Track("classic_b"));
    EXPECT_EQ(TracksContent::Level("l2_1").World(), &TracksContent::World("w2"));
}

// Walks the track in both directions and tells apart two reasons for a null neighbour: the end of
// the track, which is silent, and a world that belongs elsewhere, which is logged.
TEST(WorldsAndTracks, PositionsNeighboursAndTimesFollowTheTrack)
{
    const TracksContent content;
    // A world takes the track spacing plus one level spacing for each gap between its levels: five
    // levels have four gaps, three levels have two. So w3 starts at 18 + 14 = 32.
    const TrackDefinition& track = TracksContent::Track("classic_ref");
    // Track spacing 10 and level spacing 2: (10 + 2 x 4) + (10 + 2 x 2).
    EXPECT_EQ(track.WorldPosition(TracksContent::World("w3")), glm::vec3(32, 0, 0));
    EXPECT_EQ(track.WorldPosition(TracksContent::World("w1")), glm::vec3(0, 0, 0));
    Engine::LogCapture log;
    EXPECT_EQ(track.GetWorldAfter(TracksContent::World("w1")), &TracksContent::World("w2"));
    EXPECT_EQ(track.GetWorldBefore(TracksContent::World("w2")), &TracksContent::World("w1"));
    EXPECT_EQ(track.GetWorldAfter(TracksContent::World("w4")), nullptr);
    EXPECT_EQ(track.GetWorldBefore(TracksContent::World("w1")), nullptr);
    // This has to come before the call with cw1, which does write to the same log.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(track.GetWorldAfter(TracksContent::World("cw1")), nullptr);
    EXPECT_TRUE(log.Contains("World definition must be part of this track"));
    EXPECT_TRUE(track.IsLastWorld(TracksContent::World("w4")));
    EXPECT_EQ(track.GetTime(Difficulty::Normal), 40.0f);
    // A difficulty without a time in the track gives zero, not the time of another difficulty.
    EXPECT_EQ(track.GetTime(Difficulty::Hard), 0.0f);
}

// A definition that names a missing parent gives null and logs the missing id. The order of a
// level without a world is -1, which differs from the 0 of a level that has a world but no order.
TEST(WorldsAndTracks, MissingTracksAndWorldsAreReported)
{
    const TracksContent content;
    Engine::LogCapture log;
    EXPECT_EQ(TracksContent::World("lonely").Track(), nullptr);
    EXPECT_TRUE(log.Contains("A track with the Id 'NoSuchTrack' must exist"));
    EXPECT_EQ(TracksContent::Level("homeless").World(), nullptr);
    EXPECT_EQ(TracksContent::Level("homeless").GlobalOrderInTrack(), -1);
    EXPECT_TRUE(log.Contains("A world with the Id 'NOWHERE' must exist"));
}

TEST(WorldsAndTracks, ThemesFallBackFromWorldToTrack)
{
    const TracksContent content;
    EXPECT_EQ(TracksContent::World("w2").Theme()->Id(), "theme_world2");
    // World w1 has no theme of its own and takes its track's. When the track has none either, as
    // with "challenge" below, the result is null, so callers must allow for it.
    EXPECT_EQ(TracksContent::World("w1").Theme()->Id(), "theme_classic");
    EXPECT_EQ(TracksContent::Track("challenge").Theme(), nullptr);
    const ThemeDefinition& theme = *TracksContent::Track("classic_ref").Theme();
    EXPECT_EQ(theme.GetColor("StarColor"), (Engine::Color{1.0f, 215.0f / 255.0f, 0.0f, 1.0f}));
    Engine::LogCapture log;
    // Names are matched with their case, and a property that is not a plain color does not count.
    // Both mistakes give opaque magenta and a log entry with the name.
    for (const char* wrong : {"starColor", "BackgroundGradient"})
    {
        EXPECT_EQ(theme.GetColor(wrong), (Engine::Color{1, 0, 1, 1})) << wrong;
        EXPECT_TRUE(log.Contains(std::string("Unable to find a color property named ") + wrong));
    }
    const std::vector<std::string> names = ThemeDefinition::GetColorsList();
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(names.front(), "DailyButtonColor");
}

TEST(WorldsAndTracks, UnlocksAndTotalsReadTheProfile)
{
    const TracksContent content;
    const Profile profile({"L2-3"});
    // Only the third level of the world is unlocked: enough for a world unlockable by any level.
    EXPECT_TRUE(TracksContent::World("w2").Unlocked());
    // An unlocked level in w2 does nothing for w1, whose own levels are all locked in this
    // profile.
    EXPECT_FALSE(TracksContent::World("w1").Unlocked());
    // Three stars for each of five levels. Totals come from the content, so locked levels count
    // too.
    EXPECT_EQ(TracksContent::World("w1").TotalStars(), 15);
    // Neither the daily track nor the classic track of another variant counts.
    EXPECT_EQ(TrackDefinition::GetTotalCollectableStars(), 3 * (5 + 3 + 3 + 2 + 1));
    // One gold cube a level against three stars: the same 14 levels give 14 cubes and 42 stars.
    EXPECT_EQ(TrackDefinition::GetTotalCollectableGoldCube(), 5 + 3 + 3 + 2 + 1);
    EXPECT_EQ(TrackDefinition::GetTotalCollectableStars("ClassicTrack"), 0);
}

// Checks the links in both directions: which level a given one unlocks and which one unlocks it.
// The profile has no unlocks, so the answers come from the definitions alone.
TEST(LevelLinks, PositionsAlongTheTrackAndTheLevelsThatUnlock)
{
    const TracksContent content;
    const Profile profile({});
    // A "-" stands for a null level, so one string comparison covers both outcomes. The global
    // order counts from 1 and runs on across worlds: w1 has five levels, so the third level of w2
    // is 5 + 3 = 8.
    struct Case
    {
        std::string level;
        int global;
        bool unlocksNext;
        std::string otherTrack;
        std::string unlocking;
    };
    const std::vector<Case> cases = {
        {"l1_1", 1, true, "-", "-"},    // unlocked by a WorldTimely level only, which never counts
        {"l1_2", 2, true, "-", "l1_1"}, // the other variant's unlocker is skipped
        {"l1_5", 5, true, "-", "l1_4"},   {"l2_3", 8, true, "cw1_1", "l2_2"},
        {"l3_2", 10, false, "-", "l3_1"}, {"unordered", 0, false, "-", "-"},
    };
    for (const Case& c : cases)
    {
        const LevelDefinition& level = TracksContent::Level(c.level);
        EXPECT_EQ(level.GlobalOrderInTrack(), c.global) << c.level;
        EXPECT_EQ(level.IsUnlockingNextLevelInTrack(), c.unlocksNext) << c.level;
        const LevelDefinition* other = level.FirstOtherTrackUnlockedLevel();
        EXPECT_EQ(other != nullptr ? other->Id() : "-", c.otherTrack) << c.level;
        const LevelDefinition* unlocking = level.UnlockingLevel();
        EXPECT_EQ(unlocking != nullptr ? unlocking->Id() : "-", c.unlocking) << c.level;
    }
    EXPECT_TRUE(TracksContent::Level("l2_3").WillUnlockOtherTrackLevel());
    // The last level of w1 unlocks the world after it, which is why l1_5 also counts as unlocking
    // the next level in the table above.
    EXPECT_EQ(TracksContent::World("w2").UnlockingLevel(), &TracksContent::Level("l1_5"));
}

// The arguments are the stars before and after, then the gold before and after; what is paid is
// the difference. The parameters are appended one by one, so each later check runs with the
// earlier ones still set.
TEST(LevelLinks, DiamondsCountStarsTwiceButEarlyClassicLevelsOnce)
{
    const TracksContent content;
    auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    ASSERT_NE(settings, nullptr);
    const LevelDefinition& level = TracksContent::Level("l3_1");
    // Stars one to three are worth 3, 1 and 1, and are doubled; the gold's 5 is added undoubled,
    // which makes 15. Going from one star to two pays 1 x 2 = 2, and a replay that gains nothing
    // pays 0.
    EXPECT_EQ(level.GetTotalDiamondsForStarAndGoldLevel(0, 3, false, true), (3 + 1 + 1) * 2 + 5);
    EXPECT_EQ(level.GetTotalDiamondsForStarAndGoldLevel(1, 2, false, false), 2);
    EXPECT_EQ(level.GetTotalDiamondsForStarAndGoldLevel(2, 2, true, true), 0);
    EXPECT_EQ(TracksContent::World("w3").TotalCollectableDiamonds(), 40);

    using Brindell::Zintar2::Settings::RemoteParameters;
    // Up to order 5 on the classic track the doubling is off: l1_4 gets 3 for its first star,
    // while cw1_1, on another track, still gets 6.
    settings->defaultSettingsParameters.push_back({RemoteParameters::NoDiamondDoublerMaxLevel, "5"});
    EXPECT_EQ(TracksContent::Level("l1_4").GetTotalDiamondsForStarAndGoldLevel(0, 1, false, false), 3);
    EXPECT_EQ(TracksContent::Level("cw1_1").GetTotalDiamondsForStarAndGoldLevel(0, 1, false, false), 6);
    // The fraction has no effect: the first star of cw1_1 is worth 3 here, where 3 x 1.5 would be
    // 4.5.
    settings->defaultSettingsParameters.push_back({RemoteParameters::DiamondsMultiplicator, "1.5"});
    EXPECT_EQ(TracksContent::Level("cw1_1").GetTotalDiamondsForStarAndGoldLevel(0, 1, false, false), 3);

    Engine::LogCapture log;
    // There are three star levels, so a fourth gives zero and a log entry.
    EXPECT_EQ(level.GetDiamondsForStarLevel(4), 0);
    EXPECT_TRUE(log.Contains("no diamonds for star level 4"));
}

TEST(LevelLinks, CollectiblesAndLeaderboardsOfALevel)
{
    const TracksContent content;
    const LevelDefinition& level = TracksContent::Level("l1_1");
    EXPECT_EQ(IdsOf(level.UnlockedCollectibles()), (std::vector<std::string>{"char_a"}));
    ASSERT_TRUE(level.HasLeaderboard());
    EXPECT_EQ(level.LeaderboardDefinition()->StoreId(), "board-1");
    EXPECT_EQ(level.LeaderboardDefinition()->Recurrence(),
              Brindell::Zintar2::App::LeaderboardTimeSpan::Weekly);
    EXPECT_TRUE(level.LeaderboardDefinition()->IsAvailable());
    EXPECT_FALSE(TracksContent::Level("l1_2").HasLeaderboard());
}

// Covers collectibles with one type, two types and none, then the order and count seen through a
// collection.
TEST(Collectibles, TypesKeysCollectionsAndWhatIsOnSale)
{
    const TracksContent content;
    const auto collectible = [](const std::string& _id) -> CollectibleDefinition&
    { return LevelsContent::Definition<CollectibleDefinition>(DatabaseIds::COLLECTIBLES, _id); };
    EXPECT_EQ(collectible("cube_a").Type(), CollectibleType::Cube);
    EXPECT_EQ(collectible("cube_a").I18nKey(), "collections.collection.Cube.cube_a");
    // With two types given, the result is Character. With none it is an empty optional, and the
    // key keeps an empty segment, hence the two dots in a row.
    EXPECT_EQ(collectible("two_types").Type(), CollectibleType::Character);
    EXPECT_EQ(collectible("untyped").Type(), std::nullopt);
    EXPECT_EQ(collectible("untyped").I18nKey(), "collections.collection..untyped");
    EXPECT_EQ(collectible("char_c").DiamondsPrice(), 25);

    // A definition made in code, not loaded, shows the type and offset that hold before any
    // content is read.
    const CollectibleCharacterDefinition fresh;
    EXPECT_EQ(fresh.Type(), CollectibleType::Character);
    EXPECT_EQ(fresh.InGameOffsetPosition(), glm::vec3(0.0f, -0.985f, 0.0f));

    const auto& collection =
        LevelsContent::Definition<CollectionDefinition>(DatabaseIds::COLLECTIONS, "characters");
    // The order is not alphabetical, so sorting these by id would break it.
    EXPECT_EQ(IdsOf(collection.CollectibleDefinitions()),
              (std::vector<std::string>{"char_b", "char_c", "char_a", "two_types"}));
    EXPECT_EQ(collection.I18nKey(), "collections.collection.characters");
    EXPECT_EQ(collection.Theme()->Id(), "theme_world2");
    // This collection alone lists four, so the total leaves some collectibles out.
    EXPECT_EQ(CollectibleDatabase::TotatCollectibleCount(), 3);
}

// Generates rooms until the level has no more and records where each sequence starts and ends.
// Both the manager and the content live to the end, since the loop reads themes through pointers.
TEST(StructureModifiers, HardeningPlaysEachSectionWithItsMixAndTheme)
{
    const TracksContent content;
    Brindell::Zintar2::Game::GameManager manager;
    // Set before the level is loaded, so that the run is repeatable.
    manager.overridingSeed = 3;
    manager.UpdateLevelDefinition(TracksContent::Level("hardening_level"));
    std::vector<std::string> themes;
    std::map<std::string, std::pair<int, int>> roomsBySequence;
    while (manager.TryGenerateRoom())
    {
        const std::string id = manager.RoomGenerator()->CurrentSequenceId();
        // The first room of a sequence opens its entry and notes the theme requested then. Later
        // rooms only move the end, so the pair ends up as first and last room, both inclusive.
        if (!roomsBySequence.contains(id))
        {
            roomsBySequence[id] = {manager.CurrentRoom(), manager.CurrentRoom()};
            themes.push_back(manager.RequestedTheme() != nullptr ? manager.RequestedTheme()->Id() : "-");
        }
        roomsBySequence[id].second = manager.CurrentRoom();
    }
    // The last section gets what the others leave of the 30 rooms: 10, not its own 20.
    EXPECT_EQ(roomsBySequence["a_up"], std::make_pair(0, 9));
    EXPECT_EQ(roomsBySequence["b_left"], std::make_pair(10, 19));
    EXPECT_EQ(roomsBySequence["c_down"], std::make_pair(20, 29));
    EXPECT_EQ(themes, (std::vector<std::string>{"theme_classic", "theme_world2", "theme_classic"}));
    // Three sections have two changes between them. The ASSERT protects the index below.
    ASSERT_EQ(manager.Messages().size(), 2u);
    EXPECT_EQ(manager.Messages()[0].i18nKey, "game.messages.harder");
}

// Twenty-five rooms are enough to reach the last section.
TEST(StructureModifiers, HardeningUnderEndlessPlayKeepsTheLastSectionEndless)
{
    const TracksContent content;
    Brindell::Zintar2::Game::GameManager manager;
    manager.overridingSeed = 3;
    manager.UpdateLevelDefinition(TracksContent::Level("hardening_endless"));
    for (int room = 0; room < 25; ++room)
        ASSERT_TRUE(manager.TryGenerateRoom());
    EXPECT_EQ(manager.RoomGenerator()->CurrentSequenceId(), "c_down");
    // The largest 32-bit int serves as the remaining count of an endless level.
    EXPECT_EQ(manager.remainingRoomCountModifier->RemainingRoomCount(), 2147483647);
}

// The time depends on the static level selection, so the track must be selected before a level is
// loaded. The plain level gets 40 x 0.5 = 20 seconds, and the marathon doubles that to 40.
TEST(TimingModifiers, TimeAttackTakesTheSelectedTracksTimeAndMarathonScalesIt)
{
    const TracksContent content;
    Brindell::Zintar2::FrontEnd::LevelSelection::Select(&TracksContent::Track("classic_ref"), nullptr);
    struct Case
    {
        std::string level;
        float time;
    };
    // Normal levels get 40 seconds from the track, times the tunable AverageTimeByRoom of 0.5.
    for (const Case& c : std::vector<Case>{{"time_attack_level", 20.0f}, {"time_attack_marathon", 40.0f}})
    {
        Brindell::Zintar2::Game::GameManager manager;
        manager.UpdateLevelDefinition(TracksContent::Level(c.level));
        EXPECT_EQ(manager.CurrentTimerType(), Brindell::Zintar2::Game::TimerType::level) << c.level;
        EXPECT_EQ(manager.playTime, c.time) << c.level;
        EXPECT_TRUE(manager.continueModifier->CanContinue(manager)) << c.level;
    }
    // The selection is static and points into this test's content, so it is cleared before that
    // content goes away.
    Brindell::Zintar2::FrontEnd::LevelSelection::Select(nullptr, nullptr);
}
