/*
 * Takes a full-screen ad from the service's completion to the main thread, keeps it until it is
 * hidden or replaced, and passes its events to the base handler's callbacks. Show does nothing
 * until a loaded ad has been stored.
 */
#include "game/app/ads/FullScreenAdHandler.h"

namespace Brindell::Zintar2::App
{

FullScreenAdHandler::FullScreenAdHandler(std::string _adUnit, int _interval,
                                         Engine::Services::FullScreenAdFormat _format)
    : AbstractAdHandlerOf(std::move(_adUnit), _interval, true, true), m_format(_format)
{
}

void FullScreenAdHandler::Load()
{
    // The completion may come on a service thread: it only keeps the ad and posts the news.
    std::weak_ptr<int> lifetime = Lifetime();
    Engine::Services::AdvertisingService::Current().LoadFullScreenAd(
        m_format, adUnit, GenerateAdRequest(),
        [this, lifetime](std::shared_ptr<Engine::Services::FullScreenAd> _ad, const std::string& _error)
        {
            if (lifetime.expired())
                return;
            if (!_ad || !_error.empty())
            {
                // An ad that comes with an error text is refused like a missing one; "no ad" is
                // the message only when there is neither ad nor text.
                OnAdFailedToLoadCallback(_error.empty() ? std::string("no ad") : _error);
                return;
            }
            // The copied shared pointer keeps the ad alive until the posted step runs.
            PostToMainThread(
                [this, _ad]
                {
                    // An earlier ad is detached and destroyed first, so it can no longer report
                    // through this handler.
                    Destroy();
                    ad = _ad;
                    ad->onOpened = [this] { OnAdOpeningCallback(); };
                    ad->onClosed = [this] { OnAdClosedCallback(); };
                    ad->onFailedToShow = [this](const std::string& _reason) { OnAdFailedToShow(_reason); };
                    OnAdLoadedCallback();
                });
        });
}

void FullScreenAdHandler::Show()
{
    if (!ad)
        return;
    // Only the rewarded format hands over a reward callback; an interstitial can never report a
    // reward.
    if (m_format == Engine::Services::FullScreenAdFormat::Rewarded)
        ad->Show([this] { OnUserEarnedRewardCallback(); });
    else
        ad->Show(nullptr);
}

void FullScreenAdHandler::Hide()
{
    Destroy();
    AbstractAdHandlerOf::Hide();
}

void FullScreenAdHandler::Destroy()
{
    if (!ad)
        return;
    ad->onOpened = nullptr;
    ad->onClosed = nullptr;
    ad->onFailedToShow = nullptr;
    ad->Destroy();
    ad.reset();
}

} // namespace Brindell::Zintar2::App
