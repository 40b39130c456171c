#include "game/frontend/RecurrentLevelViz.h"

#include "game/app/ServerTimeUpdater.h"
#include "game/frontend/MaingroundManager.h"

namespace Brindell::Zintar2::FrontEnd
{

void RecurrentLevelViz::Init(const Definitions::LevelDefinition* _definition)
{
    LevelViz::Init(_definition);
    if (!subscribed)
    {
        dateSubscription =
            App::ServerTimeUpdater::OnDateChanged().Subscribe([this](Engine::DateTime) { OnDateChanged(); });
        subscribed = true;
    }
    if (App::ServerTimeUpdater::ServerDateTime().has_value())
        UpdateGameplayDefinition();
}

void RecurrentLevelViz::OnDestroy()
{
    if (subscribed)
        App::ServerTimeUpdater::OnDateChanged().Unsubscribe(dateSubscription);
    subscribed = false;
    LevelViz::OnDestroy();
}

void RecurrentLevelViz::OnDateChanged()
{
    // The level being played keeps the rooms it started with; the menu rebuilds the daily rows once the
    // player is back.
    const MaingroundManager* menu = MaingroundManager::Instance();
    if (menu != nullptr && menu->CurrentSection() == Section::game)
        return;
    UpdateGameplayDefinition();
}

} // namespace Brindell::Zintar2::FrontEnd
