// Loading and caching the configuration resource.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"

#include "brindell/Collections/Runtime/Definitions/DefinitionTypes.h"
#include "engine/assets/Resources.h"

namespace Brindell::Collections::Definitions
{
namespace
{
Configuration* g_configuration = nullptr;
// The store the cache came from: a store replaced by another content folder drops every asset.
const Engine::AssetStore* g_store = nullptr;
} // namespace

Configuration* GameConfig::ProdConfiguration()
{
    const Engine::AssetStore* store = &Engine::Resources::Store();
    if (g_configuration != nullptr && g_store == store)
        return g_configuration;
    DefinitionTypes::RegisterBuiltins();
    g_configuration = dynamic_cast<Configuration*>(Engine::Resources::Load(PRODUCTION_CONFIG_FILENAME));
    g_store = store;
    return g_configuration;
}

DefinitionDatabase* GameConfig::ProdDefinitions()
{
    Configuration* configuration = ProdConfiguration();
    return configuration == nullptr ? nullptr : configuration->Definitions();
}

void GameConfig::Reset()
{
    g_configuration = nullptr;
    g_store = nullptr;
}

} // namespace Brindell::Collections::Definitions
