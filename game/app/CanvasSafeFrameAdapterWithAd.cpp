/*
 * Follows the ad manager's events to move the bottom margin of the safe frame, reacting to banners
 * only.
 */
#include "game/app/CanvasSafeFrameAdapterWithAd.h"

#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "engine/routines/EndOfFrame.h"
#include "game/app/ads/AdManager.h"

namespace Brindell::Zintar2::App
{
namespace
{
Engine::Routine AtEndOfFrame(std::weak_ptr<bool> _alive, CanvasSafeFrameAdapterWithAd* _adapter,
                             float _bottom)
{
    co_await Engine::EndOfFrame();
    // The adapter is a raw pointer and may be destroyed during the wait, so the token is checked
    // before it is touched.
    if (!_alive.expired())
        _adapter->SetScreenOffsets(0.0f, 0.0f, _bottom, 0.0f);
}
} // namespace

void CanvasSafeFrameAdapterWithAd::Start()
{
    CanvasSafeFrameAdapter::Start();
    loaded = AdManager::OnAdLoaded.Subscribe([this](AdType _type) { OnAdLoadedCallback(_type); });
    closed = AdManager::OnAdClosed.Subscribe([this](AdType _type) { OnAdClosedCallback(_type); });
    subscribed = true;
}

void CanvasSafeFrameAdapterWithAd::OnDestroy()
{
    // OnDestroy can come without Start having run, and then there are no subscriptions to give
    // back.
    if (subscribed)
    {
        AdManager::OnAdLoaded.Unsubscribe(loaded);
        AdManager::OnAdClosed.Unsubscribe(closed);
    }
    // This is the only owning reference, so a routine still waiting finds its weak pointer
    // expired.
    alive.reset();
}

void CanvasSafeFrameAdapterWithAd::OnAdLoadedCallback(AdType _type)
{
    Engine::Services::AdPixelSize size;
    // A banner whose size can't be had leaves the margins as they were.
    if (_type != AdType::Banner || !AdManager::TryGetSize(AdType::Banner, size))
        return;
    GameObjects::CoroutineRunner::RunCoroutine(AtEndOfFrame(alive, this, static_cast<float>(size.height)));
}

void CanvasSafeFrameAdapterWithAd::OnAdClosedCallback(AdType _type)
{
    if (_type == AdType::Banner)
        SetScreenOffsets(0.0f, 0.0f, 0.0f, 0.0f);
}

} // namespace Brindell::Zintar2::App
