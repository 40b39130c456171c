// The end-of-level buttons of the play area and the game-over look, as the scene binds them on the menu:
// each hands over to the end-of-level flow, which routes them through the main-thread job queue.
#include "game/frontend/MaingroundManager.h"

#include "engine/core/Log.h"
#include "game/frontend/results/EndOfLevelFlow.h"

namespace Brindell::Zintar2::FrontEnd
{

namespace
{
EndOfLevelFlow* FlowFor(EndOfLevelFlow* _flow, const char* _caller)
{
    if (_flow == nullptr)
        Engine::Log::Error(std::string("MaingroundManager.") + _caller +
                           ": no end-of-level flow; the press does nothing");
    return _flow;
}
} // namespace

void MaingroundManager::OnBackInGameButtonCallback()
{
    if (EndOfLevelFlow* flow = FlowFor(endOfLevelFlow, "OnBackInGameButtonCallback"))
        flow->OnBackInGameButtonCallback();
}

void MaingroundManager::OnNextButtonCallback()
{
    if (EndOfLevelFlow* flow = FlowFor(endOfLevelFlow, "OnNextButtonCallback"))
        flow->OnNextButtonCallback();
}

void MaingroundManager::OnRetryButtonCallback()
{
    if (EndOfLevelFlow* flow = FlowFor(endOfLevelFlow, "OnRetryButtonCallback"))
        flow->OnRetryButtonCallback();
}

void MaingroundManager::ApplyGameOverVisuals()
{
    if (EndOfLevelFlow* flow = FlowFor(endOfLevelFlow, "ApplyGameOverVisuals"))
        flow->ApplyGameOverVisuals();
}

} // namespace Brindell::Zintar2::FrontEnd
