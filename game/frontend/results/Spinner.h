// Turns a picture slowly and for ever, in real time: the rays behind a prize.
#pragma once

#include "engine/ui/RadialImage.h"
#include "engine/ui/UIComponent.h"

namespace Brindell::Zintar2::FrontEnd
{

class Spinner : public Engine::UI::UIComponent
{
  public:
    Engine::UI::RadialImage* image = nullptr;
    float degreesPerSecond = 12.0f;

    void Update() override;
};

} // namespace Brindell::Zintar2::FrontEnd
