// The base of the handler that serves one advertisement format. The service's notifications may come on
// its own threads: each only posts a job to the main-thread queue, which does the work at the next drain.
#pragma once

#include "engine/core/Event.h"
#include "engine/services/AdvertisingService.h"
#include "game/levels/settings/AdType.h"

#include <functional>
#include <memory>
#include <string>

namespace Brindell::Zintar2::App
{

class AbstractAdHandler
{
  public:
    static constexpr int FAILED_RELOAD_ATTEMPTS = 5;

    AbstractAdHandler(std::string _adUnit, int _interval, bool _reloadWhenClosed, bool _acceptsLoadingScreen);
    virtual ~AbstractAdHandler() = default;
    AbstractAdHandler(const AbstractAdHandler&) = delete;
    AbstractAdHandler& operator=(const AbstractAdHandler&) = delete;

    std::string adUnit;
    int remainingIntervals = 0;
    int baseInterval = 0;
    int remaingReloadAttempts = FAILED_RELOAD_ATTEMPTS;
    bool reloadWhenClosed = false;
    // A full-screen format: the wait screen covers the delay before it opens, and a show times out.
    bool acceptsLoadingScreen = false;

    bool IsAvailable() const { return isAvailable; }

    Engine::Event<AbstractAdHandler*> OnAdLoaded;
    Engine::Event<AbstractAdHandler*> OnAdOpening;
    // True for an ad that was shown and closed; false for one that could not be shown.
    Engine::Event<AbstractAdHandler*, bool> OnAdClosed;
    Engine::Event<AbstractAdHandler*> OnUserEarnedReward;

    virtual AdType Type() const = 0;
    virtual Engine::Services::AdPixelSize Size() const { return {}; }
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    // The service's notifications; each posts its work to the main thread.
    virtual void OnAdLoadedCallback();
    virtual void OnAdFailedToLoadCallback(const std::string& _error);
    virtual void OnAdOpeningCallback();
    virtual void OnAdClosedCallback();
    virtual void OnAdFailedToShow(const std::string& _error);
    virtual void OnUserEarnedRewardCallback();

    // Counts one show request against the interval: true when this one is to be honoured.
    bool ShouldDisplay();
    // Non-personalised ads unless the player consented to personalised ones.
    Engine::Services::AdRequest GenerateAdRequest() const;

  protected:
    // Runs _job on the main thread at the next drain, unless the handler is gone by then.
    void PostToMainThread(std::function<void()> _job);
    // Expires when the handler is destroyed; for completions that may come after that.
    std::weak_ptr<int> Lifetime() const { return m_lifetime; }

    bool isAvailable = false;

  private:
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace Brindell::Zintar2::App
