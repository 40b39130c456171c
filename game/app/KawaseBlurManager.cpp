// The blur registry, evaluated on the frame after a change.
#include "game/app/KawaseBlurManager.h"

#include "brindell/Platforms/Runtime/FPSProfiler.h"
#include "engine/core/MainThreadQueue.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

void KawaseBlurManager::RegisterConsumer(IKawaseBlurConsumer* _consumer)
{
    if (_consumer == nullptr || std::find(consumers.begin(), consumers.end(), _consumer) != consumers.end())
        return;
    consumers.push_back(_consumer);
    untold.push_back(_consumer);
    ScheduleEvaluation();
}

void KawaseBlurManager::UnregisterConsumer(IKawaseBlurConsumer* _consumer)
{
    std::erase(consumers, _consumer);
    std::erase(untold, _consumer);
    ScheduleEvaluation();
}

void KawaseBlurManager::Reset()
{
    consumers.clear();
    untold.clear();
    blurOn = false;
}

void KawaseBlurManager::ScheduleEvaluation()
{
    if (evaluationScheduled)
        return;
    evaluationScheduled = true;
    Engine::MainThreadQueue::Post(
        []
        {
            evaluationScheduled = false;
            Evaluate();
        });
}

void KawaseBlurManager::Evaluate()
{
    const bool on = !consumers.empty() && !Platforms::FPSProfiler::IsInLowPowerMode();
    const bool changed = on != blurOn;
    blurOn = on;
    // A consumer may unregister while it is told: walk a copy.
    const std::vector<IKawaseBlurConsumer*> toTell = changed ? consumers : untold;
    untold.clear();
    for (IKawaseBlurConsumer* consumer : toTell)
        if (std::find(consumers.begin(), consumers.end(), consumer) != consumers.end())
            consumer->SetBlurContainerVisible(on);
}

} // namespace Brindell::Zintar2::App
