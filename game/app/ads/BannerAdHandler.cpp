/*
 * Holds at most one banner view and passes its notifications on to the callbacks of the base
 * handler. Load replaces the view and asks it for an ad, Show does nothing without a view, and
 * Hide drops the view, so nothing can be shown again until another Load has created one.
 */
#include "game/app/ads/BannerAdHandler.h"

#include "engine/device/Device.h"

namespace Brindell::Zintar2::App
{

BannerAdHandler::BannerAdHandler(std::string _adUnit, int _position)
    : AbstractAdHandlerOf(std::move(_adUnit), 0, false, false), position(_position)
{
}

Engine::Services::AdPixelSize BannerAdHandler::Size() const
{
    return isAvailable && ad ? ad->Size() : Engine::Services::AdPixelSize{};
}

void BannerAdHandler::Load()
{
    Destroy();
    std::unique_ptr<Engine::Services::BannerView> view =
        Engine::Services::AdvertisingService::Current().CreateBanner(adUnit, position,
                                                                     Engine::Device::ScreenWidth());
    if (!view)
    {
        OnAdFailedToLoadCallback("the service offers no banner");
        return;
    }
    ad = std::move(view);
    ad->onLoaded = [this] { OnAdLoadedCallback(); };
    ad->onLoadFailed = [this](const std::string& _error) { OnAdFailedToLoadCallback(_error); };
    ad->onOpened = [this] { OnAdOpeningCallback(); };
    ad->onClosed = [this] { OnAdClosedCallback(); };
    // The request goes out last, so an answer that comes during the call already finds its
    // callbacks in place.
    ad->Load(GenerateAdRequest());
}

void BannerAdHandler::Show()
{
    if (ad)
        ad->Show();
}

void BannerAdHandler::Hide()
{
    Destroy();
    AbstractAdHandlerOf::Hide();
    // Destroy has cut the view's own onClosed, so the close is reported by hand, even when there
    // was no view.
    OnAdClosedCallback();
}

void BannerAdHandler::Destroy()
{
    if (!ad)
        return;
    // The view's notifications must not reach a handler that dropped it.
    ad->onLoaded = nullptr;
    ad->onLoadFailed = nullptr;
    ad->onOpened = nullptr;
    ad->onClosed = nullptr;
    ad->Destroy();
    ad.reset();
}

} // namespace Brindell::Zintar2::App
