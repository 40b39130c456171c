/*
 * Answers which level and track are chosen, a carousel in use taking precedence even when it
 * returns null, from static bare pointers that own nothing, so whatever they point to must outlive
 * its use here.
 */
#include "game/levels/LevelSelection.h"

#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

bool LevelSelection::ItemsGenerated()
{
    return carousel != nullptr ? carousel->AreItemsGenerated() : itemsGenerated;
}

const Definitions::LevelDefinition* LevelSelection::SelectedLevel()
{
    if (carousel != nullptr)
        return carousel->SelectedLevelDefinition();
    return selectedLevel;
}

const Definitions::TrackDefinition* LevelSelection::SelectedTrack()
{
    if (carousel != nullptr)
        return carousel->SelectedTrackDefinition();
    return selectedTrack;
}

void LevelSelection::SelectInItsTrack(const Definitions::LevelDefinition& _level)
{
    // A level outside every world (the first-run tutorial) has no track to select with it.
    const Definitions::WorldDefinition* world = _level.HasWorldTag() ? _level.World() : nullptr;
    // Both values are replaced together, so a level without a world also clears the track of an
    // earlier choice.
    Select(world != nullptr ? world->Track() : nullptr, &_level);
}

} // namespace Brindell::Zintar2::FrontEnd
