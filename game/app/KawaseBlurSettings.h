// How the blurred backdrop is made: authored on the renderer's settings record
// ("Rendering/KawaseBlurSettings"); a missing record keeps these defaults.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetFields.h"

#include <string>

namespace Brindell::Zintar2::App
{

// The point of a camera's frame at which a render pass runs.
enum class RenderPassEvent
{
    AfterRenderingOpaques = 300,
    AfterRenderingTransparents = 500,
    AfterRendering = 1000,
};

class KawaseBlurSettings : public Engine::Asset
{
  public:
    static constexpr const char* RESOURCE_PATH = "Rendering/KawaseBlurSettings";

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
    // The blur step's material draws the content's shader "KawaseBlur"; its name is kept for the record.
    std::string blurMaterial = "KawaseBlur";
    int blurPasses = 1;
    int downSample = 1;
    bool copyToFrameBuffer = false;
    std::string targetName = "_blurTexture";

    void Transfer(Engine::AssetFields& _fields);
    static void RegisterAssetType();
    // The authored settings, or the defaults (logged) when the record cannot be read.
    static KawaseBlurSettings Load();
};

} // namespace Brindell::Zintar2::App
