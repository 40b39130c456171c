// The registry of the modal panels shown over the blurred backdrop. Each frame it checks whether the
// blur should be on (a panel is registered and the device is not in low-power mode); when that, or the
// registry, changed since the last frame, every registered panel is told, and every blur feature of the
// renderer is switched to match.
#pragma once

#include "game/app/IKawaseBlurConsumer.h"

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine
{
class RenderPipeline;
}

namespace Brindell::Zintar2::App
{

class KawaseBlurManager : public Engine::Component
{
  public:
    // The renderer whose blur features are switched; the current render pipeline when not set.
    Engine::RenderPipeline* rendererData = nullptr;

    // Registering twice, or unregistering a panel that is not registered, only re-applies the state at
    // the next frame.
    static void RegisterConsumer(IKawaseBlurConsumer* _consumer);
    static void UnregisterConsumer(IKawaseBlurConsumer* _consumer);
    // The state applied last (off before the first frame).
    static bool IsBlurOn() { return previousFrameActive.value_or(false); }
    static const std::vector<IKawaseBlurConsumer*>& Consumers() { return registeredConsumers; }
    // Forgets every panel and the applied state (tests).
    static void Reset();

    // The frame's check; does nothing unless something changed.
    void ApplyIfChanged();

  protected:
    void Update() override { ApplyIfChanged(); }

  private:
    static inline std::optional<bool> previousFrameActive;
    static inline std::vector<IKawaseBlurConsumer*> registeredConsumers;
};

} // namespace Brindell::Zintar2::App
