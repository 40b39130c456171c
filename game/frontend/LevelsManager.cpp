#include "game/frontend/LevelsManager.h"

#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"

namespace Brindell::Zintar2::FrontEnd
{

void LevelsManager::SelectInItsTrack(const Definitions::LevelDefinition& _level)
{
    const Definitions::WorldDefinition* world = _level.World();
    Select(world != nullptr ? world->Track() : nullptr, &_level);
}

} // namespace Brindell::Zintar2::FrontEnd
