/*
 * Sets its camera on the renderer through a world pass that is added on enable and removed on
 * disable.
 */
#include "game/app/LoadingCamera.h"

#include "engine/render/Renderer.h"

namespace Brindell::Zintar2::App
{

void LoadingCamera::OnEnable()
{
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
        pass = pipeline->AddWorldPass(PASS_ORDER,
                                      [this](Engine::Renderer& _renderer) { _renderer.SetCamera(camera); });
}

void LoadingCamera::OnDisable()
{
    // The pass captures this component, so it must not stay in the pipeline after the component is
    // gone.
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
        pipeline->RemovePass(pass);
    pass = 0;
}

} // namespace Brindell::Zintar2::App
