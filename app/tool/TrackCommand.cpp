// "track": a track as the menus see it: its worlds in order with their positions, themes and totals, and
// each world's levels with their place in the track, stars, modifiers and unlocks.
#include "RuleText.h"
#include "ToolCommand.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/CompositeFormat.h"
#include "game/content/LevelRun.h"
#include "game/levels/definitions/AbstractLevelModifierDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/GameContentTypes.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Zintar2Tool
{
namespace
{
using Brindell::Collections::Definitions::GameConfig;
using namespace Brindell::Zintar2::Definitions;

std::string Joined(const std::vector<std::string>& _words)
{
    if (_words.empty())
        return "-";
    std::string text;
    for (const std::string& word : _words)
        text += (text.empty() ? "" : ",") + word;
    return text;
}

std::string ThemeName(const ThemeDefinition* _theme)
{
    return _theme != nullptr ? _theme->Id() : "-";
}

// The run of seed 0 as the play sets it up: its twists' room count and thresholds, and what its rules ask
// of the reader as its timer counts it (the mean room time; its first rooms, for an endless level).
Brindell::Zintar2::Content::LevelRun PlayedRun(const LevelDefinition& _level)
{
    constexpr int MAX_ROOMS = 200;
    return Brindell::Zintar2::Content::LevelRun::Play(_level, 0, MAX_ROOMS);
}

// A room count past which no player goes: a level that runs until the player fails or the clock stops.
constexpr int ENDLESS_ROOM_COUNT = 999;

int Run(const ToolArgs& _args, std::ostream& _out, std::ostream& _err)
{
    const auto id = _args.Value("--id");
    if (!id)
    {
        _err << "track: --id TRACKID is required\n";
        return USAGE_ERROR;
    }
    if (const auto content = _args.Value("--content"))
        Engine::Resources::SetContentDirectory(*content);
    GameContentTypes::RegisterAll();
    GameConfig::Reset();

    const TrackDefinition* track = GameConfig::GetDefinitionFromId<TrackDefinition>(DatabaseIds::TRACKS, *id);
    if (track == nullptr)
    {
        _err << "track: no track " << *id << " in " << DatabaseIds::TRACKS << " of "
             << Engine::Resources::ContentDirectory().string() << "\n";
        return 1;
    }
    const auto& worlds = track->WorldDefinitions();
    _out << "track " << track->Id() << " game " << track->GameId() << " variant " << track->Variant()
         << " index " << track->Index() << " worlds " << worlds.size() << " theme "
         << ThemeName(track->Theme()) << "\n";
    for (const WorldDefinition* world : worlds)
    {
        const glm::vec3 position = track->WorldPosition(*world);
        _out << "world " << world->Id() << " order " << world->Index() << " levels " << world->LevelCount()
             << " position " << Engine::FormatFloat(position.x) << "," << Engine::FormatFloat(position.y)
             << "," << Engine::FormatFloat(position.z) << " theme " << ThemeName(world->Theme()) << " stars "
             << world->TotalStars() << " diamonds " << world->TotalCollectableDiamonds() << "\n";
        for (const LevelDefinition* level : world->LevelDefinitions())
        {
            const auto run = PlayedRun(*level);
            std::vector<std::string> stars;
            for (const int threshold : run.playedStars)
                stars.push_back(std::to_string(threshold));
            // What the twists change is shown beside what the level's record says.
            std::vector<std::string> authoredStars;
            for (const int threshold : level->StarThresholds())
                authoredStars.push_back(std::to_string(threshold));
            const std::string rooms =
                run.playedRoomCount >= ENDLESS_ROOM_COUNT ? "endless" : std::to_string(run.playedRoomCount);
            const std::string authored = (run.playedRoomCount != level->RoomCount() || stars != authoredStars)
                                             ? " (authored rooms " + std::to_string(level->RoomCount()) +
                                                   " stars " + Joined(authoredStars) + ")"
                                             : std::string();
            std::vector<std::string> modifiers;
            for (const AbstractLevelModifierDefinition* modifier : level->Modifiers())
                modifiers.push_back(modifier->Id());
            std::vector<std::string> unlocks;
            for (const LevelDefinition* unlocked : level->UnlockedLevels())
                unlocks.push_back(unlocked->Id());
            _out << "  level " << level->Id() << " game " << level->GameId() << " order " << level->Index()
                 << " global " << level->GlobalOrderInTrack() << " rooms " << rooms << " stars "
                 << Joined(stars) << authored << " room time " << RuleText::Seconds(run.meanRoomTime)
                 << " modifiers " << Joined(modifiers) << " unlocks " << Joined(unlocks) << "\n";
        }
    }
    _out << "totals stars " << TrackDefinition::GetTotalCollectableStars() << " gold "
         << TrackDefinition::GetTotalCollectableGoldCube() << "\n";
    return 0;
}

const ToolRegistration registration{ToolCommand{
    "track", "print a track's worlds and levels as the menus see them", "--id TRACKID [--content DIR]", Run}};
} // namespace
} // namespace Zintar2Tool
