// The rewarded format: a full-screen ad that grants a reward when watched, shown every interval-th
// request and reloaded after each close.
#pragma once

#include "game/app/ads/FullScreenAdHandler.h"

namespace Brindell::Zintar2::App
{

class RewardedAdHandler : public FullScreenAdHandler
{
  public:
    RewardedAdHandler(std::string _adUnit, int _interval)
        : FullScreenAdHandler(std::move(_adUnit), _interval, Engine::Services::FullScreenAdFormat::Rewarded)
    {
    }

    AdType Type() const override { return AdType::Rewarded; }
};

} // namespace Brindell::Zintar2::App
