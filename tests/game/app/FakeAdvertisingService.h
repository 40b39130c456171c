// An advertising service the test drives by hand: it records what it is asked, and the test decides
// when it is ready, which loads succeed and what a shown ad does.
#pragma once

#include "engine/services/AdvertisingService.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ZtTest
{

class FakeFullScreenAd : public Engine::Services::FullScreenAd
{
  public:
    void Show(std::function<void()> _onUserEarnedReward) override
    {
        ++shows;
        rewardCallback = std::move(_onUserEarnedReward);
    }
    void Destroy() override { destroyed = true; }

    // A destroyed ad's notifications were taken away from it: they reach no one.
    void Open()
    {
        if (onOpened)
            onOpened();
    }
    void Close()
    {
        if (onClosed)
            onClosed();
    }
    void FailToShow()
    {
        if (onFailedToShow)
            onFailedToShow("the ad's content could not be shown");
    }
    void EarnReward() { rewardCallback(); }

    int shows = 0;
    bool destroyed = false;
    std::function<void()> rewardCallback;
};

// A banner that loads and closes when the test says.
class FakeBannerView : public Engine::Services::BannerView
{
  public:
    void Load(const Engine::Services::AdRequest&) override { ++loads; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    Engine::Services::AdPixelSize Size() const override { return {320, 50}; }

    int loads = 0;
    int shows = 0;
    bool destroyed = false;
};

class FakeAdvertisingService : public Engine::Services::AdvertisingService
{
  public:
    struct PendingLoad
    {
        Engine::Services::FullScreenAdFormat format;
        std::string adUnit;
        Engine::Services::AdRequest request;
        FullScreenLoaded completion;
    };

    void SetRequestConfiguration(const Engine::Services::AdRequestConfiguration& _configuration) override
    {
        configuration = _configuration;
    }
    void Initialize(std::function<void()> _onComplete) override { initialization = std::move(_onComplete); }
    void LoadFullScreenAd(Engine::Services::FullScreenAdFormat _format, const std::string& _adUnit,
                          const Engine::Services::AdRequest& _request, FullScreenLoaded _onComplete) override
    {
        loads.push_back({_format, _adUnit, _request, std::move(_onComplete)});
    }
    // Without offersBanners the service has none, as on a desktop.
    std::unique_ptr<Engine::Services::BannerView> CreateBanner(const std::string&, int, int) override
    {
        if (!offersBanners)
            return nullptr;
        auto banner = std::make_unique<FakeBannerView>();
        lastBanner = banner.get();
        return banner;
    }

    // Answers the oldest load of that format; the ad it gave, or null for a failure.
    std::shared_ptr<FakeFullScreenAd> AnswerLoad(Engine::Services::FullScreenAdFormat _format, bool _success)
    {
        for (auto it = loads.begin(); it != loads.end(); ++it)
        {
            if (it->format != _format)
                continue;
            PendingLoad load = std::move(*it);
            loads.erase(it);
            if (!_success)
            {
                load.completion(nullptr, "no fill");
                return nullptr;
            }
            auto ad = std::make_shared<FakeFullScreenAd>();
            load.completion(ad, "");
            return ad;
        }
        return nullptr;
    }
    int PendingLoads(Engine::Services::FullScreenAdFormat _format) const
    {
        int count = 0;
        for (const PendingLoad& load : loads)
            count += load.format == _format ? 1 : 0;
        return count;
    }

    bool offersBanners = false;
    FakeBannerView* lastBanner = nullptr;
    Engine::Services::AdRequestConfiguration configuration;
    std::function<void()> initialization;
    std::deque<PendingLoad> loads;
};

} // namespace ZtTest
