/*
 * Registers the configuration's asset type on demand and then loads its record, so callers of Load
 * need no earlier registration.
 */
#include "game/app/AudioConfiguration.h"

#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"

namespace Brindell::Zintar2::App
{

const AudioConfiguration* AudioConfiguration::Load()
{
    Register();
    return Engine::Resources::Load<AudioConfiguration>(RESOURCE_PATH);
}

void AudioConfiguration::Register()
{
    // Makes repeated calls harmless: the mixer definition and this type are registered on the
    // first one.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Engine::AudioMixerDefinition::Register();
    Engine::AssetTypeRegistry::Register<AudioConfiguration>("AudioConfiguration");
}

} // namespace Brindell::Zintar2::App
