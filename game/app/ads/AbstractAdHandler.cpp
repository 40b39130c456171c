/*
 * Keeps the state that the advertisement formats share: whether an ad is ready, how many reloads
 * are left and how many show requests must still pass. Notifications touch that state and raise
 * events only from queued jobs, and the derived handler supplies Load and Destroy, which those
 * jobs call.
 */
#include "game/app/ads/AbstractAdHandler.h"

#include "brindell/I18n/Runtime/PrivacySettings.h"
#include "engine/core/Log.h"
#include "game/app/RootManager.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

AbstractAdHandler::AbstractAdHandler(std::string _adUnit, int _interval, bool _reloadWhenClosed,
                                     bool _acceptsLoadingScreen)
    : adUnit(std::move(_adUnit)), remainingIntervals(_interval), baseInterval(_interval),
      reloadWhenClosed(_reloadWhenClosed), acceptsLoadingScreen(_acceptsLoadingScreen)
{
}

void AbstractAdHandler::PostToMainThread(std::function<void()> _job)
{
    // The weak reference lets a queued job outlast the handler without keeping it alive; the
    // captured this is used only after the check.
    RootManager::MainThreadDispatcher().AddJob(
        [alive = std::weak_ptr<int>(m_lifetime), job = std::move(_job)]
        {
            if (!alive.expired())
                job();
        });
}

void AbstractAdHandler::OnAdLoadedCallback()
{
    PostToMainThread(
        [this]
        {
            isAvailable = true;
            // A successful load refills the attempts, so they count failures in a row: five
            // failures are each followed by a new Load, the sixth is not.
            remaingReloadAttempts = FAILED_RELOAD_ATTEMPTS;
            OnAdLoaded.Raise(this);
        });
}

void AbstractAdHandler::OnAdFailedToLoadCallback(const std::string& _error)
{
    PostToMainThread(
        [this, _error]
        {
            Engine::Log::Warning("AbstractAdHandler.OnAdFailedToLoad: " + std::string(ExGetName(Type())) +
                                 " ad could not be loaded: " + _error);
            if (remaingReloadAttempts > 0)
            {
                --remaingReloadAttempts;
                Load();
            }
        });
}

void AbstractAdHandler::OnAdOpeningCallback()
{
    PostToMainThread([this] { OnAdOpening.Raise(this); });
}

void AbstractAdHandler::OnAdClosedCallback()
{
    PostToMainThread(
        [this]
        {
            // Cleared before the event, so a listener that asks for the next ad through
            // AdManager::Load is not turned away because the spent one still counts as available.
            isAvailable = false;
            OnAdClosed.Raise(this, true);
        });
}

void AbstractAdHandler::OnAdFailedToShow(const std::string& _error)
{
    PostToMainThread(
        [this, _error]
        {
            Engine::Log::Warning("AbstractAdHandler.OnAdFailedToShow: " + std::string(ExGetName(Type())) +
                                 " ad could not be shown: " + _error);
            // The ad is spent; the close below asks for the next one.
            isAvailable = false;
            Destroy();
            OnAdClosed.Raise(this, false);
        });
}

void AbstractAdHandler::OnUserEarnedRewardCallback()
{
    PostToMainThread([this] { OnUserEarnedReward.Raise(this); });
}

// With an interval of 3 the count goes 3, 2, 1: two requests are refused, the third is honoured
// and the count starts again at 3. An interval of 1 or less honours every request.
bool AbstractAdHandler::ShouldDisplay()
{
    const int remaining = remainingIntervals;
    remainingIntervals = std::max(remaining - 1, 0);
    if (remaining > 1)
        return false;
    remainingIntervals = baseInterval;
    return true;
}

Engine::Services::AdRequest AbstractAdHandler::GenerateAdRequest() const
{
    Engine::Services::AdRequest request;
    request.extras["npa"] = std::string(Internationalization::PrivacySettings::AdsConsented() ? "0" : "1");
    return request;
}

} // namespace Brindell::Zintar2::App
