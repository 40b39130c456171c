/*
 * Clears the stored request count once per game version, by comparing the saved version with the
 * running one and then saving the new one.
 */
#include "game/app/RatingManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/app/GameInfo.h"

namespace Brindell::Zintar2::App
{

void RatingManager::Init()
{
    const std::string version(GameInfo::VERSION);
    if (Engine::PlayerPrefs::GetString(PREFNAME_RATING_VERSION, "") == version)
        return;
    Engine::PlayerPrefs::DeleteKey(PREFNAME_RATING_REQUEST_COUNT);
    Engine::PlayerPrefs::SetString(PREFNAME_RATING_VERSION, version);
}

} // namespace Brindell::Zintar2::App
