// The interstitial format: a full-screen ad shown every interval-th request, reloaded after each close.
#pragma once

#include "game/app/ads/FullScreenAdHandler.h"

namespace Brindell::Zintar2::App
{

class InterstitialAdHandler : public FullScreenAdHandler
{
  public:
    InterstitialAdHandler(std::string _adUnit, int _interval)
        : FullScreenAdHandler(std::move(_adUnit), _interval,
                              Engine::Services::FullScreenAdFormat::Interstitial)
    {
    }

    AdType Type() const override { return AdType::Interstitial; }
};

} // namespace Brindell::Zintar2::App
