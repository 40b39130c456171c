// What the continue offer asks of the advertising layer: whether a rewarded advertisement could be
// shown, and running a continuation after one (or at once when none is shown). Until the advertising
// facade is plugged in, nothing is available and every continuation runs at once without a reward.
#pragma once

#include <functional>

namespace Brindell::Zintar2::Game
{

struct RewardedAdGate
{
    std::function<bool()> hasRewardedAd;
    std::function<void(bool _allowAds, std::function<void(bool)>)> continueAfterRewarded;

    bool HasRewardedAd() const { return hasRewardedAd ? hasRewardedAd() : false; }
    void ContinueAfterRewarded(bool _allowAds, std::function<void(bool)> _callback) const
    {
        if (continueAfterRewarded)
            continueAfterRewarded(_allowAds, std::move(_callback));
        else if (_callback)
            _callback(false);
    }
};

} // namespace Brindell::Zintar2::Game
