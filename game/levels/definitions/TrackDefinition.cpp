// Tracks: their worlds, positions, times, themes and the totals over tracks.
#include "game/levels/definitions/TrackDefinition.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "game/levels/definitions/ContentFields.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/ViewTemplates.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>

namespace Brindell::Zintar2::Definitions
{

using Collections::Definitions::GameConfig;

// Works out what a track knows about its row of worlds: their order, neighbours and positions,
// plus the track's theme and the star and gold totals over tracks. The ordered world list is the
// shared state: WorldDefinitions fills it on demand, and the position and neighbour methods read
// it through that call. The list and the theme are mutable caches, so const methods may write
// them. SetThemeId clears the cached theme, while Fill replaces the list.
float TrackDefinition::GetTime(Levels::Generation::Difficulty _difficulty) const
{
    for (const TimeByDifficulty& entry : timeByDifficulties)
        if (entry.difficulty == _difficulty)
            return entry.time;
    return 0.0f;
}

const std::vector<WorldDefinition*>& TrackDefinition::WorldDefinitions() const
{
    // An empty list counts as not filled, so a track whose filter matches nothing runs the filter
    // again on each call.
    if (worldDefinitions.empty())
        Fill();
    return worldDefinitions;
}

void TrackDefinition::Fill() const
{
    // Assigning replaces the vector's contents, so iterators into a list returned earlier do not
    // survive another Fill.
    worldDefinitions = FillOrderedFromFilter<WorldDefinition>(DatabaseIds::WORLDS,
                                                              PrepareFilterWithVariant("track=" + GameId()));
}

// Walks the row and adds up the offsets of the worlds before the given one, so the first world
// sits at zero. A world that is not in the track gets the position just past the last one.
glm::vec3 TrackDefinition::WorldPosition(const WorldDefinition& _world) const
{
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    for (const WorldDefinition* world : WorldDefinitions())
    {
        // The match is by game id here, whereas IsLastWorld and PositionOf compare addresses.
        if (world->GameId() == _world.GameId())
            break;
        // A row of n levels has n - 1 gaps. With worldsSpacing (0, 0, 10) and a first world of 5
        // levels spaced (2, 0, 0), the second world starts at (8, 0, 10).
        position =
            position + worldsSpacing + world->levelsSpacing * static_cast<float>(world->LevelCount() - 1);
    }
    return position;
}

Engine::GameObject* TrackDefinition::InstantiateTrack(Engine::Transform& _parent) const
{
    return ViewTemplates<TrackDefinition>::Instantiate(*this, trackPrefab, _parent);
}

void TrackDefinition::SetThemeId(std::string _themeId)
{
    themeId = std::move(_themeId);
    // Without this, Theme would keep returning the definition found for the old id.
    theme = nullptr;
}

const ThemeDefinition* TrackDefinition::Theme() const
{
    // Only a successful lookup is kept; a null result is looked up again on the next call.
    if (theme == nullptr)
        theme = GameConfig::GetDefinitionFromId<ThemeDefinition>(DatabaseIds::THEMES, themeId);
    return theme;
}

bool TrackDefinition::IsLastWorld(const WorldDefinition& _world) const
{
    const auto& worlds = WorldDefinitions();
    // Compares addresses, so the caller must pass the very instance the list holds, not a copy
    // with the same id.
    return !worlds.empty() && worlds.back() == &_world;
}

// Gives the zero-based place in the ordered list, or -1 for a world outside it; the neighbour
// methods rely on that -1 to reject foreign worlds.
int TrackDefinition::PositionOf(const WorldDefinition& _world) const
{
    const auto& worlds = WorldDefinitions();
    const auto found = std::find(worlds.begin(), worlds.end(), &_world);
    return found == worlds.end() ? -1 : static_cast<int>(found - worlds.begin());
}

WorldDefinition* TrackDefinition::GetWorldAfter(const WorldDefinition& _world) const
{
    const int position = PositionOf(_world);
    if (!DebugTools::Assert::IsGreaterThanOrEqualTo(
            position, 0, BuildDetailedMessage("World definition must be part of this track")))
        return nullptr;
    const auto& worlds = WorldDefinitions();
    // In a track of 3 worlds, position 1 gives index 2, while position 2 gives null because 3 is
    // not below the size.
    return position + 1 < static_cast<int>(worlds.size()) ? worlds[static_cast<std::size_t>(position + 1)]
                                                          : nullptr;
}

WorldDefinition* TrackDefinition::GetWorldBefore(const WorldDefinition& _world) const
{
    const int position = PositionOf(_world);
    if (!DebugTools::Assert::IsGreaterThanOrEqualTo(
            position, 0, BuildDetailedMessage("World definition must be part of this track")))
        return nullptr;
    return position > 0 ? WorldDefinitions()[static_cast<std::size_t>(position - 1)] : nullptr;
}

namespace
{
// Shared loop behind both totals: it picks the tracks that count and adds _perWorld's result for
// each of their worlds. Walking the worlds fills the list of any counted track not filled yet.
template <class PerWorld>
int SumOverCountedTracks(const std::optional<std::string>& _trackId, PerWorld _perWorld)
{
    if (_trackId)
        return 0;
    const auto* database = GameConfig::GetDatabase<TrackDatabase>(DatabaseIds::TRACKS);
    const auto* settings = Settings::GlobalSettingsManager::Configuration();
    if (database == nullptr)
        return 0;
    int total = 0;
    for (const auto& [id, track] : *database)
    {
        if (track == nullptr || track->GameId() == TrackDefinition::DAILY_TRACK_GAME_ID)
            continue;
        // Only the classic track of the current variant may count, so variants are not added
        // together. Without settings the current variant is unknown and no classic track counts.
        if (track->GameId() == TrackDefinition::CLASSIC_TRACK_GAME_ID &&
            (settings == nullptr || track->Variant() != settings->CurrentClassicTrackVariantID()))
            continue;
        for (const WorldDefinition* world : track->WorldDefinitions())
            total += _perWorld(*world);
    }
    return total;
}
} // namespace

int TrackDefinition::GetTotalCollectableStars(const std::optional<std::string>& _trackId)
{
    // Each world gives three stars per level, so counted worlds of 10 and 12 levels make 66; the
    // gold total for the same worlds is 22.
    return SumOverCountedTracks(_trackId, [](const WorldDefinition& _world) { return _world.TotalStars(); });
}

int TrackDefinition::GetTotalCollectableGoldCube(const std::optional<std::string>& _trackId)
{
    return SumOverCountedTracks(_trackId,
                                [](const WorldDefinition& _world) { return _world.TotalGoldCubes(); });
}

// The base's fields go first, then the track's own under their stored names, which need not match
// the member's spelling, as with "ThemeId".
void TrackDefinition::Transfer(Engine::AssetFields& _fields)
{
    ZT2GenericDefinition::Transfer(_fields);
    _fields.Field("index", index);
    _fields.Field("icon", icon);
    ContentFields::Vector3(_fields, "worldsSpacing", worldsSpacing);
    _fields.Field("trackPrefab", trackPrefab);
    _fields.Field("timeByDifficulties", timeByDifficulties);
    _fields.Field("ThemeId", themeId);
    _fields.Field("backgroundGradient", backgroundGradient);
    ContentFields::Color(_fields, "veilColor", veilColor);
    ContentFields::Color(_fields, "particleColor", particleColor);
    ContentFields::Color(_fields, "buttonColor", buttonColor);
    ContentFields::Color(_fields, "textColor", textColor);
}

} // namespace Brindell::Zintar2::Definitions
