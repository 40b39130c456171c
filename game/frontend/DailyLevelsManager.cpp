#include "game/frontend/DailyLevelsManager.h"

#include "engine/routines/NextFrame.h"
#include "game/app/ServerTimeUpdater.h"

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

Engine::Routine DailyLevelsManager::WaitForDateThenGenerate()
{
    while (!App::ServerTimeUpdater::ServerDateTime().has_value())
        co_await Engine::NextFrame{};
    waiting = false;
    LevelsManager::GenerateItems();
}

} // namespace Brindell::Zintar2::FrontEnd
