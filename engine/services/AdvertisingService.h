// The advertising service a phone offers (banner, interstitial and rewarded formats), as the game's
// advertising layer reaches it. Its notifications may arrive on a thread of its own. A desktop has no
// such service: the default one never reports its initialisation and never loads an ad.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Services
{

// Marks every request of the run; absent marks are left to the service.
struct AdRequestConfiguration
{
    std::vector<std::string> testDeviceIds;
    std::optional<bool> tagForUnderAgeOfConsent;
    std::optional<bool> tagForChildDirectedTreatment;
};

struct AdRequest
{
    std::map<std::string, std::string> extras;
};

struct AdPixelSize
{
    int width = 0;
    int height = 0;
};

enum class FullScreenAdFormat
{
    Interstitial,
    Rewarded,
};

// A loaded interstitial or rewarded ad. The service calls the notifications it was given.
class FullScreenAd
{
  public:
    virtual ~FullScreenAd() = default;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const std::string& _error)> onFailedToShow;

    // _onUserEarnedReward is called for a rewarded ad watched long enough; interstitials ignore it.
    virtual void Show(std::function<void()> _onUserEarnedReward) = 0;
    virtual void Destroy() = 0;
};

class BannerView
{
  public:
    virtual ~BannerView() = default;

    std::function<void()> onLoaded;
    std::function<void(const std::string& _error)> onLoadFailed;
    std::function<void()> onOpened;
    std::function<void()> onClosed;

    virtual void Load(const AdRequest& _request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual AdPixelSize Size() const = 0;
};

class AdvertisingService
{
  public:
    using FullScreenLoaded =
        std::function<void(std::shared_ptr<FullScreenAd> _ad, const std::string& _error)>;

    virtual ~AdvertisingService() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& _configuration) = 0;
    // _onComplete is called once the service is ready (status not reported).
    virtual void Initialize(std::function<void()> _onComplete) = 0;
    // The completion gets the ad, or no ad and an error text.
    virtual void LoadFullScreenAd(FullScreenAdFormat _format, const std::string& _adUnit,
                                  const AdRequest& _request, FullScreenLoaded _onComplete) = 0;
    // An anchored banner as wide as the screen at a position code (0 top, 1 bottom, 2 top left, 3 top
    // right, 4 bottom left, 5 bottom right, 6 centre).
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& _adUnit, int _position,
                                                     int _screenWidthPixels) = 0;
    // The device's advertising identifier, answered once: the identifier, or an error text. A device
    // without one (a desktop) answers at once with neither.
    using AdvertisingIdAnswer =
        std::function<void(const std::string& _identifier, const std::string& _error)>;
    virtual void RequestAdvertisingIdentifier(AdvertisingIdAnswer _onAnswer)
    {
        if (_onAnswer)
            _onAnswer({}, {});
    }

    // The service of this device; tests put their own in place (null puts the device's back).
    static AdvertisingService& Current();
    static void SetCurrent(std::unique_ptr<AdvertisingService> _service);
};

} // namespace Engine::Services
