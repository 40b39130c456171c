// The screens of the services in the game scene: the settings screen and the rating popup on their own
// canvas over the menu. One of them, or one of the services' popups, may be opened at start by name (the
// --screen flag), for a look at it without the menu.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace Brindell::Zintar2::App
{

class SettingsManager;

class ServicesScreens : public Engine::Component
{
  public:
    static constexpr int SORTING_ORDER = 600;

    // Builds the screens and, when _screen names one, opens it on the first frames.
    static ServicesScreens* Build(const std::string& _screen);

    std::string screenToOpen;
    SettingsManager* settings = nullptr;

    // Opens a screen by name now; an unknown name is logged.
    void Open(const std::string& _screen);

  protected:
    void Start() override;

  private:
    Engine::Routine OpenAfterStart();
};

} // namespace Brindell::Zintar2::App
