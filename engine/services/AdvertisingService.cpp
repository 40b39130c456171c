// The desktop has no advertising service: what stands in for it answers nothing at all, so the game's
// advertising layer stays uninitialised for the whole run.
#include "engine/services/AdvertisingService.h"

namespace Engine::Services
{
namespace
{
class NoAdvertisingService final : public AdvertisingService
{
  public:
    void SetRequestConfiguration(const AdRequestConfiguration&) override {}
    void Initialize(std::function<void()>) override {}
    void LoadFullScreenAd(FullScreenAdFormat, const std::string&, const AdRequest&,
                          FullScreenLoaded _onComplete) override
    {
        if (_onComplete)
            _onComplete(nullptr, "no advertising service on this device");
    }
    std::unique_ptr<BannerView> CreateBanner(const std::string&, int, int) override { return nullptr; }
};

std::unique_ptr<AdvertisingService>& AdvertisingSlot()
{
    static std::unique_ptr<AdvertisingService> service = std::make_unique<NoAdvertisingService>();
    return service;
}
} // namespace

AdvertisingService& AdvertisingService::Current()
{
    return *AdvertisingSlot();
}

void AdvertisingService::SetCurrent(std::unique_ptr<AdvertisingService> _service)
{
    AdvertisingSlot() = _service ? std::move(_service) : std::make_unique<NoAdvertisingService>();
}

} // namespace Engine::Services
