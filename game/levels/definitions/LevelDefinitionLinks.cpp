// Level definitions along their worlds and tracks: the level's world, its place in the track, what unlocks
// it and what it unlocks, its rewards and its leaderboard.
#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/Log.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LeaderboardDefinition.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>
#include <cmath>

namespace Brindell::Zintar2::Definitions
{

using Collections::Definitions::GameConfig;
using DebugTools::Assert;

namespace
{
// A level outside every world (the first-run tutorial) lies in no track, which is no fault.
const TrackDefinition* TrackOf(const LevelDefinition& _level)
{
    // HasWorldTag() is asked first because World() logs a missing tag as an error, and a level
    // outside every world is a normal case here.
    if (!_level.HasWorldTag())
        return nullptr;
    const WorldDefinition* world = _level.World();
    return world != nullptr ? world->Track() : nullptr;
}

// An empty string stands for "no track", so two levels that both lack a track compare as equal.
std::string TrackGameIdOf(const LevelDefinition& _level)
{
    const TrackDefinition* track = TrackOf(_level);
    return track != nullptr ? track->GameId() : std::string();
}
} // namespace

bool LevelDefinition::HasWorldTag() const
{
    return GetTagValue(Collections::Tags::Tag("world")).has_value();
}

WorldDefinition* LevelDefinition::World() const
{
    const std::optional<std::string> worldId = GetTagValue(Collections::Tags::Tag("world"));
    if (!Assert::IsNotNull(worldId, BuildDetailedMessage("A 'world' tag must exist.")))
        return nullptr;
    // The filter joins the world's game id with this level's variant, so levels of two variants
    // with the same "world" tag reach different world definitions. The parsed filter is owned here
    // and must live until the query below has returned.
    const std::unique_ptr<Collections::Tags::TagFilter> filter =
        Collections::Tags::TagFilterParser::Parse(PrepareFilterWithVariant("gameId=" + *worldId));
    WorldDefinition* world = Settings::GlobalSettings::GetFirstDefinitionFromFilter<WorldDefinition>(
        DatabaseIds::WORLDS, filter.get());
    // The null test comes before the assertion so that the message is built only when the world is
    // really absent.
    if (world == nullptr)
        Assert::IsNotNull(world, BuildDetailedMessage("A world with the Id '{0}' must exist", {*worldId}));
    return world;
}

int LevelDefinition::GlobalOrderInTrack() const
{
    // An order of 0 or less is handed back unchanged, before any world is looked up, so such a
    // level logs no missing world.
    if (orderInWorld <= 0)
        return orderInWorld;
    const WorldDefinition* world = World();
    if (world == nullptr)
        return -1;
    const TrackDefinition* track = world->Track();
    int before = 0;
    if (track != nullptr)
    {
        // Adds up the levels of the worlds that come before this one. The early break relies on
        // the track listing its worlds by rising orderInTrack. With 10 and 12 levels in the first
        // two worlds, level 3 of the third world gets 10 + 12 + 3 = 25.
        for (const WorldDefinition* other : track->WorldDefinitions())
        {
            if (other->orderInTrack >= world->orderInTrack)
                break;
            before += other->LevelCount();
        }
    }
    return orderInWorld + before;
}

bool LevelDefinition::IsUnlockingNextLevelInTrack() const
{
    const TrackDefinition* track = TrackOf(*this);
    if (track == nullptr)
        return false;
    // Positions are compared across the whole track, so the last level of one world and the first
    // level of the following world count as neighbours.
    const int next = GlobalOrderInTrack() + 1;
    for (const LevelDefinition* level : UnlockedLevels())
        if (TrackOf(*level) == track && level->GlobalOrderInTrack() == next)
            return true;
    return false;
}

LevelDefinition* LevelDefinition::FirstOtherTrackUnlockedLevel() const
{
    // Tracks are compared by game id and not by pointer, unlike in IsUnlockingNextLevelInTrack(),
    // so the same track in another variant does not count as another track.
    const std::string trackGameId = TrackGameIdOf(*this);
    for (LevelDefinition* level : UnlockedLevels())
        if (TrackGameIdOf(*level) != trackGameId)
            return level;
    return nullptr;
}

bool LevelDefinition::WillUnlockOtherTrackLevel() const
{
    // Only the first unlocked level of another track is looked at. If that one is already unlocked
    // the answer is false, even when a later entry is still locked.
    const LevelDefinition* other = FirstOtherTrackUnlockedLevel();
    return other != nullptr && !other->Unlocked();
}

LevelDefinition* LevelDefinition::UnlockingLevel() const
{
    Collections::Pooling::PoolList<LevelDefinition*>::Lease levels;
    GameConfig::FillWithDefinitionsFromFilter<LevelDefinition>(
        DatabaseIds::LEVELS, *levels, std::string_view("world && !world=WorldTimely"));
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    // Levels of the classic track are accepted in one variant only, the current one, or the
    // default test variant when no settings are loaded. Without this, a level of a variant not in
    // play could be returned.
    const std::string classicVariant = settings != nullptr
                                           ? settings->CurrentClassicTrackVariantID()
                                           : std::string(Settings::GlobalSettings::DEFAULT_TEST_VARIANT_ID);
    // The game id is read once, before the loop, as it is the same for every candidate. The first
    // match in list order wins.
    const std::string gameId = GameId();
    for (LevelDefinition* level : *levels)
    {
        if (TrackGameIdOf(*level) == TrackDefinition::CLASSIC_TRACK_GAME_ID &&
            level->Variant() != classicVariant)
            continue;
        if (level->IsUnlockingLevel(gameId))
            return level;
    }
    return nullptr;
}

int LevelDefinition::GetDiamondsForStarLevel(int _starLevel) const
{
    // A star level outside the table would read past it: it earns nothing.
    if (_starLevel < 1 || _starLevel > static_cast<int>(diamondsByStar.size()))
    {
        Engine::Log::Error(BuildDetailedMessage(
            "LevelDefinition.GetDiamondsForStarLevel: no diamonds for star level {0}", {_starLevel}));
        return 0;
    }
    // Star levels count from 1 and the table from 0. With the default table {3, 1, 1}, star level
    // 1 earns 3 and star level 2 earns 1.
    return diamondsByStar[static_cast<std::size_t>(_starLevel - 1)];
}

int LevelDefinition::GetTotalDiamondsForStarAndGoldLevel(int _previousStarLevel, int _starLevel,
                                                         bool _previousGold, bool _gold) const
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    // Both settings fall back to fixed values when no configuration is loaded: a multiplier of 2
    // and no level exempt from it.
    float multiplier = settings != nullptr
                           ? settings->GetFloatValue(Settings::RemoteParameters::DiamondsMultiplicator, 2.0f)
                           : 2.0f;
    const int noDoublerMaxLevel =
        settings != nullptr ? settings->GetIntValue(Settings::RemoteParameters::NoDiamondDoublerMaxLevel, 0)
                            : 0;
    if (GlobalOrderInTrack() <= noDoublerMaxLevel &&
        TrackGameIdOf(*this) == TrackDefinition::CLASSIC_TRACK_GAME_ID)
        multiplier = 1.0f;
    int stars = 0;
    // Pays only for stars gained since the previous result. A negative previous level counts as 0,
    // as it would otherwise ask for star level 0 and log an error. A result no better than before
    // adds nothing.
    for (int index = std::max(_previousStarLevel, 0); index < _starLevel; ++index)
        stars += GetDiamondsForStarLevel(index + 1);
    // The multiplier is cut to a whole number, so 2.9 counts as 2, and it applies to the stars
    // alone. Going from star 1 to star 3 with a first gold, the default rewards and a multiplier
    // of 2 gives (1 + 1) * 2 + 5 = 9.
    int result = stars * static_cast<int>(std::trunc(multiplier));
    if (!_previousGold && _gold)
        result += diamondsForGoldCube;
    return result;
}

std::vector<CollectibleDefinition*> LevelDefinition::UnlockedCollectibles() const
{
    std::vector<CollectibleDefinition*> collectibles;
    for (const std::string& id : unlockedCollectibleIds)
    {
        CollectibleDefinition* collectible =
            GameConfig::GetDefinitionFromId<CollectibleDefinition>(DatabaseIds::COLLECTIBLES, id);
        // Duplicates are found by comparing the definitions looked up, not the ids, and the first
        // occurrence keeps its place.
        if (collectible != nullptr &&
            std::find(collectibles.begin(), collectibles.end(), collectible) == collectibles.end())
            collectibles.push_back(collectible);
    }
    return collectibles;
}

// The return type needs its namespace because the method of the same name hides the type inside
// the class. The lookup runs on every call, and HasLeaderboard() repeats it.
Definitions::LeaderboardDefinition* LevelDefinition::LeaderboardDefinition() const
{
    return GameConfig::GetDefinitionFromId<Definitions::LeaderboardDefinition>(DatabaseIds::LEADERBOARDS,
                                                                               leaderboardDefinitionId);
}

} // namespace Brindell::Zintar2::Definitions
