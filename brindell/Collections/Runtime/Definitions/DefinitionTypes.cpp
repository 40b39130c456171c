// Registration of the library's content classes.
#include "brindell/Collections/Runtime/Definitions/DefinitionTypes.h"

#include "brindell/Collections/Runtime/Definitions/Configuration.h"
#include "brindell/Collections/Runtime/Definitions/Prefabs/PrefabDatabase.h"
#include "brindell/Collections/Runtime/Definitions/TagFilters/TagFilterDatabase.h"
#include "engine/assets/AssetTypeRegistry.h"

namespace Brindell::Collections::Definitions
{

// Binds each built-in content class to the class name its records carry, so that the asset store
// can create it. The flag makes every call after the first return at once. This has to run before
// the configuration is loaded, as GameConfig does, because that load already needs these classes.
void DefinitionTypes::RegisterBuiltins()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Engine::AssetTypeRegistry::Register<Configuration>("Configuration");
    Engine::AssetTypeRegistry::Register<DefinitionDatabase>("DefinitionDatabase");
    Engine::AssetTypeRegistry::Register<TagFilterDefinition>("TagFilterDefinition");
    Engine::AssetTypeRegistry::Register<TagFilterDatabase>("TagFilterDatabase");
    Engine::AssetTypeRegistry::Register<PrefabDefinition>("PrefabDefinition");
    Engine::AssetTypeRegistry::Register<PrefabDatabase>("PrefabDatabase");
}

} // namespace Brindell::Collections::Definitions
