// Draws a gauge that a figure control fills from the left as a ring that fills clockwise: each frame the
// ring's sweep follows the picture's fill amount.
#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine::UI
{
class RadialImage;
}

namespace Brindell::Zintar2::FrontEnd
{

class RadialFillFollower : public Engine::UI::UIComponent
{
  public:
    Engine::UI::RadialImage* ring = nullptr;

    void LateUpdate() override;
};

} // namespace Brindell::Zintar2::FrontEnd
