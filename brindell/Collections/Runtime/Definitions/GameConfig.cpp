// Loading and caching the configuration resource.
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"

#include "brindell/Collections/Runtime/Definitions/DefinitionTypes.h"
#include "engine/assets/Resources.h"

#include <cstdint>
#include <optional>

namespace Brindell::Collections::Definitions
{
namespace
{
Configuration* g_configuration = nullptr;
// The store's generation the cache came from: a store started anew has dropped every asset.
std::optional<std::uint64_t> g_generation;
} // namespace

Configuration* GameConfig::ProdConfiguration()
{
    if (g_configuration != nullptr && g_generation == Engine::Resources::Generation())
        return g_configuration;
    DefinitionTypes::RegisterBuiltins();
    g_configuration = dynamic_cast<Configuration*>(Engine::Resources::Load(PRODUCTION_CONFIG_FILENAME));
    g_generation = Engine::Resources::Generation();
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
    g_generation.reset();
}

} // namespace Brindell::Collections::Definitions
