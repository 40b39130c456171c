// The safe frame of a canvas that also makes room for an advertisement banner: once a banner has loaded,
// the bottom margin is the banner's height (at the end of that frame); when it closes, no margin is left.
#pragma once

#include "brindell/UI/Runtime/Overriders/CanvasSafeFrameAdapter.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>

namespace Brindell::Zintar2::App
{

enum class AdType : std::int32_t;

class CanvasSafeFrameAdapterWithAd : public UI::Overriders::CanvasSafeFrameAdapter
{
  public:
    void Start() override;
    void OnDestroy() override;

    void OnAdLoadedCallback(AdType _type);
    void OnAdClosedCallback(AdType _type);

  private:
    Engine::SubscriptionId loaded = 0;
    Engine::SubscriptionId closed = 0;
    bool subscribed = false;
    // What a margin waiting for the end of the frame checks: gone once the adapter is.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Brindell::Zintar2::App
