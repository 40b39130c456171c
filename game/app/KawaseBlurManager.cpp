/*
 * Turns the shared list of panels and the device's power mode into one on/off state, and passes it
 * to the panels and the pipeline's blur features. Registering and unregistering only forget the
 * applied state; the next Update does the work.
 */
#include "game/app/KawaseBlurManager.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/render/RenderPipeline.h"
#include "game/app/KawaseBlur.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

void KawaseBlurManager::RegisterConsumer(IKawaseBlurConsumer* _consumer)
{
    if (_consumer != nullptr && std::find(registeredConsumers.begin(), registeredConsumers.end(),
                                          _consumer) == registeredConsumers.end())
        registeredConsumers.push_back(_consumer);
    // Forgetting the state forces a full pass next frame even if the blur stays on, so a panel
    // that joins while it is on is told as well.
    previousFrameActive.reset();
}

void KawaseBlurManager::UnregisterConsumer(IKawaseBlurConsumer* _consumer)
{
    std::erase(registeredConsumers, _consumer);
    previousFrameActive.reset();
}

void KawaseBlurManager::Reset()
{
    registeredConsumers.clear();
    previousFrameActive.reset();
}

void KawaseBlurManager::ApplyIfChanged()
{
    const bool on = !registeredConsumers.empty() && !Platforms::FPSProfiler::IsInLowPowerMode();
    if (previousFrameActive.has_value() && *previousFrameActive == on)
        return;
    // Stored before the panels are told: one that registers or unregisters during its call clears
    // it again, and the next frame then applies the state afresh.
    previousFrameActive = on;
    // A panel may unregister itself, or another, while it is told: only the ones still there are told.
    const std::vector<IKawaseBlurConsumer*> consumers = registeredConsumers;
    for (IKawaseBlurConsumer* consumer : consumers)
        if (std::find(registeredConsumers.begin(), registeredConsumers.end(), consumer) !=
            registeredConsumers.end())
            consumer->SetBlurContainerVisible(on);
    Engine::RenderPipeline* pipeline =
        rendererData != nullptr ? rendererData : Engine::RenderPipeline::Current();
    if (pipeline == nullptr)
        return;
    for (const auto& feature : pipeline->Features())
        if (dynamic_cast<KawaseBlur*>(feature.get()) != nullptr)
            feature->SetActive(on);
}

} // namespace Brindell::Zintar2::App
