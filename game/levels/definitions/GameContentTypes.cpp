// The class names under which content records name the game's definitions and databases.
#include "game/levels/definitions/GameContentTypes.h"

#include "brindell/Collections/Runtime/Definitions/DefinitionTypes.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "game/levels/definitions/LevelDatabase.h"
#include "game/levels/definitions/SequenceDatabase.h"
#include "game/levels/settings/GlobalSettings.h"

namespace Brindell::Zintar2::Definitions
{

void GameContentTypes::RegisterAll()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Collections::Definitions::DefinitionTypes::RegisterBuiltins();
    Engine::AssetTypeRegistry::Register<Settings::GlobalSettings>("GlobalSettings");
    Engine::AssetTypeRegistry::Register<LevelDefinition>("LevelDefinition");
    Engine::AssetTypeRegistry::Register<LevelDatabase>("LevelDatabase");
    Engine::AssetTypeRegistry::Register<SequenceDefinition>("SequenceDefinition");
    Engine::AssetTypeRegistry::Register<SequenceDatabase>("SequenceDatabase");
}

} // namespace Brindell::Zintar2::Definitions
