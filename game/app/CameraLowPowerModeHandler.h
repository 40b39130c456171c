// Takes the costly parts of a camera's picture (post-processing, shadows) away while the device is in
// low-power mode, and gives back the authored choices when it leaves it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Brindell::Zintar2::App
{

class CameraLowPowerModeHandler : public Engine::Component
{
  public:
    bool usePostProcessing = false;
    bool useShadows = true;

    void OnLowPowerModeChangedCallback(bool _lowPower);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Engine::SubscriptionId subscription = 0;
};

} // namespace Brindell::Zintar2::App
