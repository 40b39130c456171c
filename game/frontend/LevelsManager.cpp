#include "game/frontend/LevelsManager.h"

#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

void LevelsManager::SelectInItsTrack(const Definitions::LevelDefinition& _level)
{
    // A level outside every world (the first-run tutorial) has no track to select with it.
    const Definitions::WorldDefinition* world = _level.HasWorldTag() ? _level.World() : nullptr;
    Select(world != nullptr ? world->Track() : nullptr, &_level);
}

} // namespace Brindell::Zintar2::FrontEnd
