/*
 * Reads the blur's settings from their authored record and falls back to the class defaults when
 * there is none. Load registers the asset type before it asks for the record, then returns a
 * corrected copy and leaves the loaded record unchanged.
 */
#include "game/app/KawaseBlurSettings.h"

#include "engine/assets/AssetTypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

// The strings are the record's field names and must match the authored data, so a member can be
// renamed freely but its string cannot.
void KawaseBlurSettings::Transfer(Engine::AssetFields& _fields)
{
    _fields.Field("renderPassEvent", renderPassEvent);
    _fields.Field("blurMaterial", blurMaterial);
    _fields.Field("blurPasses", blurPasses);
    _fields.Field("downSample", downSample);
    _fields.Field("copyToFrameBuffer", copyToFrameBuffer);
    _fields.Field("targetName", targetName);
}

void KawaseBlurSettings::RegisterAssetType()
{
    // A static local is initialised once, so the type is registered a single time however often
    // Load runs.
    static const bool registered = []
    {
        Engine::AssetTypeRegistry::Register<KawaseBlurSettings>("KawaseBlurSettings");
        return true;
    }();
    (void)registered;
}

KawaseBlurSettings KawaseBlurSettings::Load()
{
    RegisterAssetType();
    const auto* authored = Engine::Resources::Load<KawaseBlurSettings>(RESOURCE_PATH);
    if (authored == nullptr)
    {
        Engine::Log::Warning(std::string("KawaseBlurSettings.Load: no record ") + RESOURCE_PATH +
                             "; the blur keeps its defaults");
        return {};
    }
    KawaseBlurSettings settings;
    settings.renderPassEvent = authored->renderPassEvent;
    settings.blurMaterial = authored->blurMaterial;
    // Nothing below one pass or one pixel of down-sampling makes a picture.
    settings.blurPasses = std::max(1, authored->blurPasses);
    // An authored 0 or -3 becomes 1, as the camera's size is divided by this.
    settings.downSample = std::max(1, authored->downSample);
    settings.copyToFrameBuffer = authored->copyToFrameBuffer;
    settings.targetName = authored->targetName.empty() ? std::string("_blurTexture") : authored->targetName;
    return settings;
}

} // namespace Brindell::Zintar2::App
