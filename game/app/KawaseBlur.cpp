/*
 * Blurs the camera's picture by drawing it back and forth between two temporary targets. Create
 * copies the settings into a new pass, and the feature's Execute sizes that pass to the camera
 * before letting it record and run its commands. The pass keeps a plain pointer to the feature's
 * material, so it must not outlive the feature.
 */
#include "game/app/KawaseBlur.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

namespace Brindell::Zintar2::App
{

// The buffers are named from the member, since the parameter has already been moved from; this
// works because profilerTag is declared ahead of them in the class.
KawaseBlur::CustomRenderPass::CustomRenderPass(std::string _profilerTag)
    : profilerTag(std::move(_profilerTag)), buffer(profilerTag), lastCommands(profilerTag)
{
}

void KawaseBlur::CustomRenderPass::Configure(int _cameraWidth, int _cameraHeight)
{
    // Whole-number division, kept to at least one pixel: 1920 over a downSample of 4 gives 480,
    // while 3 over 4 gives 0 and is raised to 1.
    const int width = std::max(1, _cameraWidth / std::max(1, downSample));
    const int height = std::max(1, _cameraHeight / std::max(1, downSample));
    // This runs for every camera frame, so a target is made anew only when its size differs.
    for (std::unique_ptr<Engine::RenderTexture>* target : {&first, &second})
        if (*target == nullptr || (*target)->Width() != width || (*target)->Height() != height)
        {
            *target = std::make_unique<Engine::RenderTexture>(width, height);
            (*target)->ColorTexture()->linearFilter = true;
        }
    first->ColorTexture()->name = tmpId1;
    second->ColorTexture()->name = tmpId2;
    // Execute swaps these two pointers, so each call points them back at the owned targets, in
    // step with the names just set.
    tmpRT1 = first.get();
    tmpRT2 = second.get();
}

void KawaseBlur::CustomRenderPass::Execute(Engine::Renderer& _renderer, Engine::RenderTexture* _cameraColor)
{
    using Engine::RenderTargetIdentifier;
    // Covers a pass run on its own; the feature's Execute has already configured it.
    if (tmpRT1 == nullptr || tmpRT2 == nullptr)
        Configure(_cameraColor != nullptr ? _cameraColor->Width() : _renderer.TargetWidth(),
                  _cameraColor != nullptr ? _cameraColor->Height() : _renderer.TargetHeight());
    buffer.Clear();
    const RenderTargetIdentifier source = RenderTargetIdentifier::CameraTarget();

    // The first step reads the frame; each further one reads the last, wider each time.
    buffer.SetGlobalFloat("_offset", 1.5f);
    buffer.Blit(source, RenderTargetIdentifier::Of(*tmpRT1), blurMaterial);
    // With 4 passes the offsets are 1.5 for the first draw, 1.5 and 2.5 in this loop and 3.5 for
    // the last draw. With 1 or 2 passes the loop is skipped and two draws remain.
    for (int i = 1; i < passes - 1; ++i)
    {
        buffer.SetGlobalFloat("_offset", static_cast<float>(i) + 0.5f);
        buffer.Blit(RenderTargetIdentifier::Of(*tmpRT1), RenderTargetIdentifier::Of(*tmpRT2), blurMaterial);
        // After the swap tmpRT1 holds the newest picture, so the next draw reads it and writes the
        // other target, never the one it reads.
        std::swap(tmpRT1, tmpRT2);
    }
    buffer.SetGlobalFloat("_offset", static_cast<float>(passes) - 0.5f);
    if (copyToFrameBuffer)
        buffer.Blit(RenderTargetIdentifier::Of(*tmpRT1), source, blurMaterial);
    else
    {
        buffer.Blit(RenderTargetIdentifier::Of(*tmpRT1), RenderTargetIdentifier::Of(*tmpRT2), blurMaterial);
        buffer.SetGlobalTexture(targetName, RenderTargetIdentifier::Of(*tmpRT2));
    }

    _renderer.ExecuteCommandBuffer(buffer, _cameraColor);
    lastCommands = buffer;
    buffer.Clear();
}

KawaseBlur::KawaseBlur(KawaseBlurSettings _settings)
    : Engine::RendererFeature(FEATURE_NAME), settings(std::move(_settings))
{
    Create();
}

void KawaseBlur::Create()
{
    scriptablePass = std::make_unique<CustomRenderPass>("KawaseBlur");
    scriptablePass->blurMaterial = &material;
    scriptablePass->passes = settings.blurPasses;
    scriptablePass->downSample = settings.downSample;
    scriptablePass->copyToFrameBuffer = settings.copyToFrameBuffer;
    scriptablePass->targetName = settings.targetName;
    scriptablePass->renderPassEvent = settings.renderPassEvent;
}

void KawaseBlur::Execute(Engine::Renderer& _renderer, Engine::RenderTexture* _cameraColor)
{
    scriptablePass->Configure(_cameraColor != nullptr ? _cameraColor->Width() : _renderer.TargetWidth(),
                              _cameraColor != nullptr ? _cameraColor->Height() : _renderer.TargetHeight());
    scriptablePass->Execute(_renderer, _cameraColor);
    scriptablePass->FrameCleanup();
}

} // namespace Brindell::Zintar2::App
