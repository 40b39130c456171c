// What the render pipeline asks of one camera beyond its lens: whether it draws its post-processing
// (the rewind look) and its shadows.
#pragma once

#include "engine/scene/Component.h"

namespace Brindell::Zintar2::App
{

class CameraRenderingData : public Engine::Component
{
  public:
    bool renderPostProcessing = true;
    bool renderShadows = true;
};

} // namespace Brindell::Zintar2::App
