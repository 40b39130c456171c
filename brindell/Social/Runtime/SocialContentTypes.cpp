/*
 * Registers the achievement definition and database classes with the engine's asset type registry,
 * each under a string equal to its class name.
 */
#include "brindell/Social/Runtime/SocialContentTypes.h"

#include "brindell/Social/Runtime/Achievements/AchievementDatabase.h"
#include "engine/assets/AssetTypeRegistry.h"

namespace Brindell::Social
{

void SocialContentTypes::Register()
{
    Engine::AssetTypeRegistry::Register<AchievementDefinition>("AchievementDefinition");
    Engine::AssetTypeRegistry::Register<AchievementDatabase>("AchievementDatabase");
}

} // namespace Brindell::Social
