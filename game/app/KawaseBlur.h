// The render feature behind the blurred backdrop: after the world is drawn, its pass blurs the frame
// into a texture with a Kawase filter, one draw per pass plus one, and binds it under the target name
// ("_blurTexture") that the modal panels' backdrops draw. The blur registry switches it on and off.
#pragma once

#include "game/app/KawaseBlurSettings.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererFeature.h"

#include <memory>
#include <string>

namespace Brindell::Zintar2::App
{

class KawaseBlur : public Engine::RendererFeature
{
  public:
    class CustomRenderPass
    {
      public:
        explicit CustomRenderPass(std::string _profilerTag);

        const Engine::Material* blurMaterial = nullptr;
        int passes = 1;
        int downSample = 1;
        bool copyToFrameBuffer = false;
        std::string targetName;
        RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
        const std::string profilerTag;
        const std::string tmpId1 = "tmpBlurRT1";
        const std::string tmpId2 = "tmpBlurRT2";

        // The two temporary targets at the camera's size over downSample (no depth, bilinear, RGBA8).
        void Configure(int _cameraWidth, int _cameraHeight);
        // Records the blur of the camera's colour (the window when null) into the command buffer, runs it,
        // and clears it.
        void Execute(Engine::Renderer& _renderer, Engine::RenderTexture* _cameraColor);
        void FrameCleanup() {}

        Engine::RenderTexture* TmpRT1() const { return tmpRT1; }
        Engine::RenderTexture* TmpRT2() const { return tmpRT2; }
        // What the last Execute ran, in order (tests and the benchmark).
        const Engine::CommandBuffer& LastCommands() const { return lastCommands; }

      private:
        std::unique_ptr<Engine::RenderTexture> first;
        std::unique_ptr<Engine::RenderTexture> second;
        Engine::RenderTexture* tmpRT1 = nullptr;
        Engine::RenderTexture* tmpRT2 = nullptr;
        Engine::CommandBuffer buffer;
        Engine::CommandBuffer lastCommands;
    };

    static constexpr const char* FEATURE_NAME = "KawaseBlur";

    explicit KawaseBlur(KawaseBlurSettings _settings = {});

    // The material of the blur's passes, the content's shader "KawaseBlur" drawn over the whole target.
    static Engine::Material BlurMaterial() { return {"KawaseBlur", "KawaseBlur"}; }

    const KawaseBlurSettings& Settings() const { return settings; }
    CustomRenderPass& Pass() { return *scriptablePass; }
    // Builds the pass from the settings.
    void Create();
    // The pass, queued for this camera frame: configured to the camera's size, then run.
    void Execute(Engine::Renderer& _renderer, Engine::RenderTexture* _cameraColor) override;

  private:
    KawaseBlurSettings settings;
    Engine::Material material = BlurMaterial();
    std::unique_ptr<CustomRenderPass> scriptablePass;
};

} // namespace Brindell::Zintar2::App
