/*
 * Stops game time while at least one distinct holder is registered, by driving the engine's global
 * time scale from one shared holder list.
 */
#include "game/app/GamePause.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{

void GamePause::Hold(const void* _holder)
{
    if (IsHeldBy(_holder))
        return;
    // Only the first holder saves the scale: a second one would read the 0 already set, and the
    // last release would leave the game frozen.
    if (holders.empty())
        scaleToRestore = Engine::Time::timeScale;
    holders.push_back(_holder);
    Engine::Time::timeScale = 0.0f;
}

void GamePause::Release(const void* _holder)
{
    const auto found = std::find(holders.begin(), holders.end(), _holder);
    if (found == holders.end())
        return;
    holders.erase(found);
    if (holders.empty())
        Engine::Time::timeScale = scaleToRestore;
}

bool GamePause::IsHeldBy(const void* _holder)
{
    return std::find(holders.begin(), holders.end(), _holder) != holders.end();
}

void GamePause::Reset()
{
    holders.clear();
    scaleToRestore = 1.0f;
}

} // namespace Brindell::Zintar2::App
