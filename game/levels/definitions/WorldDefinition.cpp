// Worlds: their levels, theme, track and the player's totals over them.
#include "game/levels/definitions/WorldDefinition.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/definitions/ContentFields.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

using Collections::Definitions::GameConfig;

// Ties a world to its levels below and its track above, and sums the player's progress over those
// levels. The ordered level list is filled on demand and cached; the unlock check and the totals
// go through it, reading each level's progression afresh. The track is looked up from the world's
// tag on each call, and it supplies the theme when the world has none of its own. The cached theme
// lasts until SetThemeId clears it.
const std::vector<LevelDefinition*>& WorldDefinition::LevelDefinitions() const
{
    // An empty list counts as not filled, so a world without levels repeats the filter on each
    // call.
    if (levelDefinitions.empty())
        Fill();
    return levelDefinitions;
}

void WorldDefinition::Fill() const
{
    levelDefinitions = FillOrderedFromFilter<LevelDefinition>(DatabaseIds::LEVELS,
                                                              PrepareFilterWithVariant("world=" + GameId()));
}

LevelDefinition* WorldDefinition::FirstLevelDefinition() const
{
    const auto& levels = LevelDefinitions();
    return levels.empty() ? nullptr : levels.front();
}

// Needs both the world's flag and a tutorial the player has not masked; with no player state
// loaded, nothing can be masked and the tutorial shows.
bool WorldDefinition::ShouldDisplayConceptTutorial() const
{
    if (!hasConceptTutorial)
        return false;
    const SaveSystem::PlayerState* state = SaveSystem::PlayerStateManager::PlayerState();
    return state == nullptr || !state->HasTutorialBeenMasked(ConceptTutorialId());
}

Engine::GameObject* WorldDefinition::InstantiateWorld(Engine::Transform& _parent) const
{
    return ViewTemplates<WorldDefinition>::Instantiate(*this, worldPrefab, _parent);
}

void WorldDefinition::SetThemeId(std::string _themeId)
{
    themeId = std::move(_themeId);
    // Forces the next Theme call to resolve again, including the fallback to the track.
    theme = nullptr;
}

const ThemeDefinition* WorldDefinition::Theme() const
{
    if (theme == nullptr)
    {
        theme = GameConfig::GetDefinitionFromId<ThemeDefinition>(DatabaseIds::THEMES, themeId);
        // Reached when the world's own id finds no theme. The track's theme is then stored in this
        // world's cache, so later calls skip the track lookup.
        if (theme == nullptr)
            if (const TrackDefinition* track = Track())
                theme = track->Theme();
    }
    return theme;
}

// Goes from the tag to the record in two steps: the "track" tag gives a game id, then a filter on
// that id within the variant finds the track. A tag value of "ClassicTrack" gives the filter
// "gameId=ClassicTrack" before the variant is added.
TrackDefinition* WorldDefinition::Track() const
{
    const std::optional<std::string> trackId = GetTagValue(Collections::Tags::Tag("track"));
    // The early return protects the dereference of trackId below.
    if (!DebugTools::Assert::IsNotNull(trackId, BuildDetailedMessage("A 'track' tag must exist")))
        return nullptr;
    // The filter is owned here and only lent to the search as a raw pointer, so it must outlive
    // that call.
    const std::unique_ptr<Collections::Tags::TagFilter> filter =
        Collections::Tags::TagFilterParser::Parse(PrepareFilterWithVariant("gameId=" + *trackId));
    TrackDefinition* track = Settings::GlobalSettings::GetFirstDefinitionFromFilter<TrackDefinition>(
        DatabaseIds::TRACKS, filter.get());
    // This check does not stop the method: when no track matches, null is returned and callers
    // must test for it, as Theme and IsLastTrackWorld do.
    DebugTools::Assert::IsNotNull(track, "A track with the Id '{0}' must exist", *trackId);
    return track;
}

bool WorldDefinition::IsLastTrackWorld() const
{
    const TrackDefinition* track = Track();
    return track != nullptr && track->IsLastWorld(*this);
}

// With unlockableByAnyLevel one unlocked level anywhere is enough; otherwise only the first level
// in order decides. A world without levels is locked either way.
bool WorldDefinition::Unlocked() const
{
    const auto& levels = LevelDefinitions();
    if (unlockableByAnyLevel)
        return std::any_of(levels.begin(), levels.end(),
                           [](const LevelDefinition* _level) { return _level->Unlocked(); });
    return !levels.empty() && levels.front()->Unlocked();
}

int WorldDefinition::PassedLevels() const
{
    int count = 0;
    // One star is enough to pass. Levels with 3, 0 and 1 stars give 2 passed levels here and 4 in
    // CollectedStars.
    for (const LevelDefinition* level : LevelDefinitions())
        count += level->LevelProgression().unlockedStars > 0 ? 1 : 0;
    return count;
}

int WorldDefinition::CollectedStars() const
{
    int stars = 0;
    for (const LevelDefinition* level : LevelDefinitions())
        stars += level->LevelProgression().unlockedStars;
    return stars;
}

int WorldDefinition::CollectedGoldCubes() const
{
    int count = 0;
    for (const LevelDefinition* level : LevelDefinitions())
        count += level->LevelProgression().gold ? 1 : 0;
    return count;
}

int WorldDefinition::DeathCount() const
{
    int deaths = 0;
    for (const LevelDefinition* level : LevelDefinitions())
        deaths += level->LevelProgression().deathCount;
    return deaths;
}

int WorldDefinition::CollectedDiamonds() const
{
    int diamonds = 0;
    for (const LevelDefinition* level : LevelDefinitions())
        diamonds += level->LevelProgression().diamondsReceived;
    return diamonds;
}

// Folds each level's data into one aggregate rather than averaging finished averages here; a world
// without levels returns the default value.
SaveSystem::AverageReactionTimeData WorldDefinition::AverageReactionTime() const
{
    SaveSystem::AverageReactionTimeData average;
    for (const LevelDefinition* level : LevelDefinitions())
        average.AggregateWithOther(level->LevelProgression().averageReactionTime);
    return average;
}

LevelDefinition* WorldDefinition::UnlockingLevel() const
{
    const LevelDefinition* first = FirstLevelDefinition();
    // The world opens through its first level, so that level's unlocking level is the answer, and
    // null when the world has no levels.
    return first != nullptr ? first->UnlockingLevel() : nullptr;
}

// Depends on the level definitions and not on LevelProgression read here, unlike
// CollectedDiamonds, which sums what was received.
int WorldDefinition::TotalCollectableDiamonds() const
{
    int diamonds = 0;
    for (const LevelDefinition* level : LevelDefinitions())
        diamonds += level->GetTotalDiamondsForStarAndGoldLevel(0, 3, false, true);
    return diamonds;
}

// Covers stored fields only; the level list and the resolved theme are left out because they are
// derived on demand.
void WorldDefinition::Transfer(Engine::AssetFields& _fields)
{
    ZT2GenericDefinition::Transfer(_fields);
    ContentFields::Vector3(_fields, "levelsSpacing", levelsSpacing);
    _fields.Field("orderInTrack", orderInTrack);
    _fields.Field("worldPrefab", worldPrefab);
    _fields.Field("hasConceptTutorial", hasConceptTutorial);
    _fields.Field("ThemeId", themeId);
    _fields.Field("backgroundGradient", backgroundGradient);
    ContentFields::Color(_fields, "veilColor", veilColor);
    ContentFields::Color(_fields, "particleColor", particleColor);
    ContentFields::Color(_fields, "buttonColor", buttonColor);
    ContentFields::Color(_fields, "textColor", textColor);
    _fields.Field("UnlockableByAnyLevel", unlockableByAnyLevel);
}

} // namespace Brindell::Zintar2::Definitions
