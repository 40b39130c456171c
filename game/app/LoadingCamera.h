// The camera of the loading screen: while its object is active, every frame starts from its plain
// colour, under the loading canvas.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Component.h"

namespace Brindell::Zintar2::App
{

class LoadingCamera : public Engine::Component
{
  public:
    // Before the world passes of the scenes.
    static constexpr int PASS_ORDER = -1000;

    Engine::Camera camera;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::RenderPipeline::PassId pass = 0;
};

} // namespace Brindell::Zintar2::App
