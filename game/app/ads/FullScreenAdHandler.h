// What the interstitial and the rewarded handlers share: a full-screen ad loaded from the service, shown
// once, then destroyed; a show that fails is reported as a failed close, never as a watched one.
#pragma once

#include "game/app/ads/AbstractAdHandlerOf.h"

namespace Brindell::Zintar2::App
{

class FullScreenAdHandler : public AbstractAdHandlerOf<Engine::Services::FullScreenAd>
{
  public:
    FullScreenAdHandler(std::string _adUnit, int _interval, Engine::Services::FullScreenAdFormat _format);

    void Load() override;
    void Show() override;
    // Drops the ad and asks for the next one.
    void Hide() override;
    void Destroy() override;

  private:
    Engine::Services::FullScreenAdFormat m_format;
};

} // namespace Brindell::Zintar2::App
