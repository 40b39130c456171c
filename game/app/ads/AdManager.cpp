// The facade's state lives on the main thread only; the service's answers reach it through the
// main-thread queue.
#include "game/app/ads/AdManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "brindell/I18n/Runtime/PrivacySettings.h"
#include "brindell/I18n/Runtime/RegionRestrictionChecker.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Log.h"
#include "engine/routines/EndOfFrame.h"
#include "engine/tween/Tweens.h"
#include "game/app/RootManager.h"
#include "game/app/ads/AdLoadingCanvas.h"
#include "game/app/ads/BannerAdHandler.h"
#include "game/app/ads/InterstitialAdHandler.h"
#include "game/app/ads/RewardedAdHandler.h"
#include "game/levels/settings/AdDescription.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <algorithm>
#include <cctype>

namespace Brindell::Zintar2::App
{
namespace
{
// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char may hold.
std::string Lower(std::string_view _text)
{
    std::string lower(_text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    return lower;
}

// Reports the outcome of a rewarded ad at the end of the frame in which its close was handled, so
// a reward that arrives after the close but within that frame still counts. The flag comes as a
// pointer because it must be read after the wait; the placement and callback are copied into the
// coroutine, which outlives the call that started it.
Engine::Routine DelayedCallbackAfterRewarded(AdPlacement _placement, std::function<void(bool)> _callback,
                                             const bool* _rewardReceived)
{
    co_await Engine::EndOfFrame{};
    const bool rewarded = *_rewardReceived;
    AnalyticsHelpers::LogEvent(
        AnalyticsEvent::RewardedOutcome,
        std::vector<AnalyticsParameter>{
            AnalyticsParameter(AnalyticsParameter::Success, rewarded ? 1 : 0),
            AnalyticsParameter(AnalyticsParameter::Placement, Lower(ExGetName(_placement)))});
    if (_callback)
        _callback(rewarded);
}
} // namespace

// Once initialization is complete the callback runs at once, inside this call, and the returned 0
// stands for no subscription. Before that it is kept until CompleteInitialization raises the
// event.
Engine::SubscriptionId AdManager::AddOnceInitialized(std::function<void()> _callback)
{
    if (initialized)
    {
        if (_callback)
            _callback();
        return 0;
    }
    return onceInitialized.Subscribe(std::move(_callback));
}

void AdManager::RemoveOnceInitialized(Engine::SubscriptionId _id)
{
    if (!initialized)
        onceInitialized.Unsubscribe(_id);
}

void AdManager::Init()
{
    Engine::Services::AdRequestConfiguration configuration;
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    if (settings != nullptr)
        configuration.testDeviceIds = settings->TestDevices();
    using Internationalization::RegionRestriction;
    const RegionRestriction region =
        Internationalization::RegionRestrictionChecker::DetectedRegionRestriction();
    // An unknown age leaves both tags at their defaults, as does a region other than the two
    // below. A known age sets only the tag of its region, and the value is inverted: a player who
    // is not over the limit is tagged true.
    if (const std::optional<bool> overAge = Internationalization::PrivacySettings::GetAgeOverLimit(region))
    {
        if (region == RegionRestriction::GDPR)
            configuration.tagForUnderAgeOfConsent = !*overAge;
        else if (region == RegionRestriction::COPPA)
            configuration.tagForChildDirectedTreatment = !*overAge;
    }
    Engine::Services::AdvertisingService& service = Engine::Services::AdvertisingService::Current();
    // Set before Initialize, so the service already has the age tags and test devices when it
    // starts.
    service.SetRequestConfiguration(configuration);
    service.Initialize([]
                       { RootManager::MainThreadDispatcher().AddJob(&AdManager::CompleteInitialization); });
}

void AdManager::CompleteInitialization()
{
    // A repeated completion would build and subscribe the handlers a second time.
    if (initialized)
        return;
    // Set before the event below is raised, so a callback that itself calls AddOnceInitialized
    // gets its answer at once instead of subscribing to an event that is being raised.
    initialized = true;
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    if (settings != nullptr)
    {
        for (const AdDescription& description : settings->adDescriptions)
        {
            DebugTools::Assert::IsFalse(handlersByAd.contains(description.adType),
                                        "An ad with type {0} already exists",
                                        std::string(ExGetName(description.adType)));
            std::unique_ptr<AbstractAdHandler> handler = GetAdHandler(description);
            if (!handler)
                continue;
            AbstractAdHandler* kept = handler.get();
            handlersByAd[description.adType] = std::move(handler);
            // Subscribed before any load is queued, so the first result already finds its
            // listeners.
            Subscribe(*kept);
            if (description.loadAutomatically)
                RootManager::MainThreadDispatcher().AddJob(
                    [type = description.adType]
                    {
                        // Looked up by type when the job runs instead of capturing the pointer,
                        // because Reset may have destroyed the handler in the meantime.
                        if (AbstractAdHandler* found = GetHandler(type))
                            found->Load();
                    });
        }
    }
    onceInitialized.Raise();
}

std::unique_ptr<AbstractAdHandler> AdManager::GetAdHandler(const AdDescription& _description)
{
    switch (_description.adType)
    {
    case AdType::Rewarded:
        return std::make_unique<RewardedAdHandler>(_description.AdUnit(), _description.interval);
    case AdType::Interstitial:
    {
        const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
        // A configured parameter can override the interval for interstitials; the description's
        // own value is the fallback.
        const int interval = settings != nullptr
                                 ? settings->GetIntValue(Settings::RemoteParameters::InterstitialInterval,
                                                         _description.interval)
                                 : _description.interval;
        return std::make_unique<InterstitialAdHandler>(_description.AdUnit(), interval);
    }
    case AdType::Banner:
        return std::make_unique<BannerAdHandler>(_description.AdUnit(), _description.bannerPosition);
    }
    DebugTools::Assert::IsTrue(false, "Unsupported ad type");
    return nullptr;
}

// Forwards one handler's events to the facade's static events, so callers can listen without
// knowing the handler. The lambdas capture nothing and rely on the sender they are given.
void AdManager::Subscribe(AbstractAdHandler& _handler)
{
    _handler.OnAdLoaded.Subscribe(
        [](AbstractAdHandler* _sender)
        {
            OnAdLoaded.Raise(_sender->Type());
            OnceAdLoaded.Raise(_sender->Type());
        });
    _handler.OnAdOpening.Subscribe(
        [](AbstractAdHandler* _sender)
        {
            OnAdOpening.Raise(_sender->Type());
            OnceAdOpening.Raise(_sender->Type());
            // The open ad now covers the window. This also stops the timeout, which would
            // otherwise give up on an ad that did open.
            if (_sender->acceptsLoadingScreen)
                HideLoadingCanvas();
        });
    _handler.OnAdClosed.Subscribe(
        [](AbstractAdHandler* _sender, bool _success)
        {
            // Needed here as well, because an ad that could not be shown closes without ever
            // having opened.
            if (_sender->acceptsLoadingScreen)
                HideLoadingCanvas();
            if (!_success)
                OnceUserEarnedReward.Clear();
            const AdType type = _sender->Type();
            OnAdClosed.Raise(type);
            OnceAdClosed.Raise(type);
            // Runs after the close events and before the reload, so the old ad is gone when the
            // next is requested. After a failed show the handler has already called Destroy
            // itself, so Destroy must bear a second call.
            _sender->Destroy();
            if (_sender->reloadWhenClosed)
                _sender->Load();
        });
    _handler.OnUserEarnedReward.Subscribe(
        [](AbstractAdHandler* _sender)
        {
            OnUserEarnedReward.Raise(_sender->Type());
            OnceUserEarnedReward.Raise(_sender->Type());
        });
}

bool AdManager::AssertInitialized()
{
    return DebugTools::Assert::IsTrue(initialized, NOT_INITIALIZED_MESSAGE);
}

AbstractAdHandler* AdManager::GetHandler(AdType _type)
{
    const auto found = handlersByAd.find(_type);
    return found != handlersByAd.end() ? found->second.get() : nullptr;
}

// Needs no initialization check: before it completes there are no handlers and the answer is
// false.
bool AdManager::HasAdAvailable(AdType _type)
{
    const AbstractAdHandler* handler = GetHandler(_type);
    return handler != nullptr && handler->IsAvailable();
}

// Does nothing when the type has no handler or an ad is already available. Otherwise the request
// is queued, and the handler is looked up again when the job runs.
void AdManager::Load(AdType _type)
{
    AssertInitialized();
    AbstractAdHandler* handler = GetHandler(_type);
    if (handler == nullptr || handler->IsAvailable())
        return;
    RootManager::MainThreadDispatcher().AddJob(
        [_type]
        {
            if (AbstractAdHandler* found = GetHandler(_type))
                found->Load();
        });
}

bool AdManager::Show(AdType _type, AdPlacement _placement)
{
    AssertInitialized();
    AbstractAdHandler* handler = GetHandler(_type);
    // ShouldDisplay comes last because it uses up one count of the interval: a request made while
    // no ad is available must not bring the next display closer.
    if (handler == nullptr || !handler->IsAvailable() || !handler->ShouldDisplay())
        return false;
    if (handler->acceptsLoadingScreen)
    {
        const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
        const float timeout = settings != nullptr ? settings->AdShowTimeout() : 3.0f;
        // Timers of an earlier show are stopped first, or they could raise the wait screen or time
        // out during this one.
        adShowLoadingTween.Kill();
        adShowTimeoutTween.Kill();
        // An ad that opens before this delay has passed never brings up the wait screen, since its
        // opening kills the timer.
        adShowLoadingTween = Engine::Tweens::DelayedCall(
            LOADING_SCREEN_DELAY, [] { AdLoadingCanvas::Show(); }, true);
        // The raw handler pointer holds because Reset kills this timer before it destroys the
        // handlers.
        adShowTimeoutTween = Engine::Tweens::DelayedCall(
            timeout, [handler] { OnAdShowTimeout(handler); }, true);
    }
    handler->Show();
    AnalyticsHelpers::LogEvent(
        AnalyticsEvent::AdImpression,
        std::vector<AnalyticsParameter>{
            AnalyticsParameter(AnalyticsParameter::AdFormat, Lower("a_" + std::string(ExGetName(_type)))),
            AnalyticsParameter(AnalyticsParameter::Placement, Lower(ExGetName(_placement)))});
    // True means that the ad was asked to show, not that it opened; a failure is reported later
    // through the close event.
    return true;
}

void AdManager::OnAdShowTimeout(AbstractAdHandler* _handler)
{
    AdLoadingCanvas::Hide();
    adShowTimeoutTween = {};
    OnceAdClosed.Clear();
    OnceUserEarnedReward.Clear();
    Engine::Log::Warning("AdManager.OnAdShowTimeout: the " + std::string(ExGetName(_handler->Type())) +
                         " ad did not open in time");
    _handler->Hide();
}

void AdManager::HideLoadingCanvas()
{
    // The delayed call is stopped before the screen is hidden, or it could bring the screen back
    // afterwards.
    adShowLoadingTween.Kill();
    adShowLoadingTween = {};
    AdLoadingCanvas::Hide();
    adShowTimeoutTween.Kill();
    adShowTimeoutTween = {};
}

void AdManager::Hide(AdType _type)
{
    AssertInitialized();
    if (AbstractAdHandler* handler = GetHandler(_type))
        handler->Hide();
}

void AdManager::HideAllAds()
{
    AssertInitialized();
    for (auto& [type, handler] : handlersByAd)
        handler->Hide();
}

// True only says that a handler exists for the type; a format that does not override Size reports
// the default size. Without a handler _size is reset, so no old value remains in it.
bool AdManager::TryGetSize(AdType _type, Engine::Services::AdPixelSize& _size)
{
    AssertInitialized();
    if (const AbstractAdHandler* handler = GetHandler(_type))
    {
        _size = handler->Size();
        return true;
    }
    _size = {};
    return false;
}

void AdManager::ContinueAfterShowingAd(bool _allowAds, AdType _type, AdPlacement _placement,
                                       std::function<void()> _callback)
{
    if (_allowAds && Show(_type, _placement))
    {
        // Subscribing after Show is early enough because handlers raise their close event from a
        // queued job, provided this runs on the main thread outside Show itself.
        OnceAdClosed.Subscribe(
            [callback = std::move(_callback)](AdType)
            {
                if (callback)
                    callback();
            });
        return;
    }
    if (_callback)
        _callback();
}

void AdManager::ContinueAfterRewarded(bool _allowAds, AdType _type, AdPlacement _placement,
                                      std::function<void(bool)> _callback)
{
    if (_allowAds && Show(_type, _placement))
    {
        // One flag serves all rewarded shows, so a reward from the previous ad must be wiped
        // before this one can report its own.
        rewardReceived = false;
        OnceAdClosed.Subscribe(
            [_placement, callback = std::move(_callback)](AdType)
            {
                GameObjects::CoroutineRunner::RunCoroutine(
                    DelayedCallbackAfterRewarded(_placement, callback, &rewardReceived));
            });
        OnceUserEarnedReward.Subscribe([](AdType) { rewardReceived = true; });
        return;
    }
    // When no ad is shown the callback gets false at once, and no outcome is logged.
    if (_callback)
        _callback(false);
}

// Returns the facade to its state before Init and drops waiting callbacks without running them.
// The timers go first because the timeout holds a raw handler pointer. Destroying the handlers
// also expires their lifetime tokens, so jobs they have already queued do nothing when they run.
void AdManager::Reset()
{
    adShowLoadingTween.Kill();
    adShowTimeoutTween.Kill();
    adShowLoadingTween = {};
    adShowTimeoutTween = {};
    handlersByAd.clear();
    initialized = false;
    rewardReceived = false;
    onceInitialized.Clear();
    OnAdLoaded.Clear();
    OnceAdLoaded.Clear();
    OnAdOpening.Clear();
    OnceAdOpening.Clear();
    OnAdClosed.Clear();
    OnceAdClosed.Clear();
    OnUserEarnedReward.Clear();
    OnceUserEarnedReward.Clear();
}

} // namespace Brindell::Zintar2::App
