// Keeps a message anchored at the bottom of the window clear of the status banner: while the banner is
// shown the message stands on top of it, and it goes back to its own place when the banner goes.
#pragma once

#include "engine/ui/UIComponent.h"

namespace Brindell::Zintar2::App
{

class StatusBannerClearance : public Engine::UI::UIComponent
{
  public:
    void Start() override;
    void Update() override;

  private:
    // The element's own height above the bottom, in its parent's units.
    float restingY = 0.0f;
};

} // namespace Brindell::Zintar2::App
