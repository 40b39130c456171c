/*
 * Puts off building the daily rows until the server clock has a date. A request that comes before
 * then starts one routine that polls each frame, and the waiting flag turns later requests away
 * until that routine has finished or been stopped.
 */
#include "game/frontend/DailyLevelsManager.h"

#include "engine/routines/NextFrame.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldViz.h"

namespace Brindell::Zintar2::FrontEnd
{

void DailyLevelsManager::GenerateItems()
{
    if (App::ServerTimeUpdater::ServerDateTime().has_value())
    {
        LevelsManager::GenerateItems();
        return;
    }
    if (waiting)
        return;
    waiting = true;
    waitRoutine = StartCoroutine(WaitForDateThenGenerate());
}

void DailyLevelsManager::GenerateItemsWithoutWaiting()
{
    if (ItemsGenerated())
        return;
    // A pending wait is stopped before building, or its routine would build the rows again as soon
    // as the date arrived.
    if (waiting)
        StopCoroutine(waitRoutine);
    waiting = false;
    LevelsManager::GenerateItems();
    for (TrackViz* track : Items())
        for (WorldViz* world : track->Items())
            for (LevelViz* level : world->Items())
                level->UpdateGameplayDefinition();
}

Engine::Routine DailyLevelsManager::WaitForDateThenGenerate()
{
    while (!App::ServerTimeUpdater::ServerDateTime().has_value())
        co_await Engine::NextFrame{};
    waiting = false;
    LevelsManager::GenerateItems();
}

} // namespace Brindell::Zintar2::FrontEnd
