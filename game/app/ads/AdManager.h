// The advertising facade. Game code asks it whether an ad of a format is there, to load, show or hide
// one, and above all to continue after one: ContinueAfterShowingAd runs its continuation once the
// interstitial closes (or at once), ContinueAfterRewarded tells its continuation whether the reward was
// earned (or false at once). It does nothing until Init, which the consent flow calls at its end, has been
// answered by the service; before that every show takes the no-advertisement path.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/OnceEvent.h"
#include "engine/services/AdvertisingService.h"
#include "engine/tween/Tween.h"
#include "game/app/ads/AbstractAdHandler.h"
#include "game/app/ads/AdPlacement.h"
#include "game/levels/settings/AdType.h"

#include <functional>
#include <map>
#include <memory>

namespace Brindell::Zintar2::App
{

struct AdDescription;

class AdManager
{
  public:
    AdManager() = delete;

    static constexpr const char* NOT_INITIALIZED_MESSAGE =
        "AdManager should be initialized before loading an ad";
    // Before the wait screen covers a full-screen ad that has not opened yet, in real seconds.
    static constexpr float LOADING_SCREEN_DELAY = 0.5f;

    static bool Initialized() { return initialized; }
    // At once when already initialised; otherwise once it is.
    static Engine::SubscriptionId AddOnceInitialized(std::function<void()> _callback);
    static void RemoveOnceInitialized(Engine::SubscriptionId _id);

    // Configures the service from the settings and the privacy answers and asks it to initialise.
    static void Init();

    static bool HasAdAvailable(AdType _type);
    static void Load(AdType _type);
    // True when a show was started.
    static bool Show(AdType _type, AdPlacement _placement);
    static void Hide(AdType _type);
    static void HideAllAds();
    static bool TryGetSize(AdType _type, Engine::Services::AdPixelSize& _size);

    static void ContinueAfterShowingAd(bool _allowAds, AdType _type, AdPlacement _placement,
                                       std::function<void()> _callback);
    static void ContinueAfterRewarded(bool _allowAds, AdType _type, AdPlacement _placement,
                                      std::function<void(bool _rewarded)> _callback);

    static inline Engine::Event<AdType> OnAdLoaded;
    static inline Engine::OnceEvent<AdType> OnceAdLoaded;
    static inline Engine::Event<AdType> OnAdOpening;
    static inline Engine::OnceEvent<AdType> OnceAdOpening;
    static inline Engine::Event<AdType> OnAdClosed;
    static inline Engine::OnceEvent<AdType> OnceAdClosed;
    static inline Engine::Event<AdType> OnUserEarnedReward;
    static inline Engine::OnceEvent<AdType> OnceUserEarnedReward;

    // The handler of a format, or null (tests and tools).
    static AbstractAdHandler* GetHandler(AdType _type);
    // Back to the uninitialised facade, every listener dropped (tests).
    static void Reset();

  private:
    static void CompleteInitialization();
    static std::unique_ptr<AbstractAdHandler> GetAdHandler(const AdDescription& _description);
    static void Subscribe(AbstractAdHandler& _handler);
    static void OnAdShowTimeout(AbstractAdHandler* _handler);
    static void HideLoadingCanvas();
    static bool AssertInitialized();

    static inline std::map<AdType, std::unique_ptr<AbstractAdHandler>> handlersByAd;
    static inline bool initialized = false;
    static inline Engine::OnceEvent<> onceInitialized;
    static inline bool rewardReceived = false;
    static inline Engine::Tween adShowLoadingTween;
    static inline Engine::Tween adShowTimeoutTween;
};

} // namespace Brindell::Zintar2::App
