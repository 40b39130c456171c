#include "game/app/AchievementsHelpers.h"

#include "engine/core/Log.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::App
{

void AchievementsHelpers::UnlockAchievements(const std::vector<AchievementKey>& _keys)
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    std::vector<std::string> ids;
    for (const AchievementKey key : _keys)
    {
        std::string id;
        if (settings == nullptr || !settings->TryGetAchievementId(key, id) || id.empty())
        {
            Engine::Log::Warning("AchievementsHelpers.UnlockAchievements: achievement " +
                                 std::to_string(static_cast<int>(key)) + " has no store id");
            continue;
        }
        if (SaveSystem::PlayerStateManager::HasPlayerState())
            SaveSystem::PlayerStateManager::PlayerState()->UnlockAchievement(id);
        ids.push_back(std::move(id));
    }
    if (!ids.empty())
        OnAchievementsUnlocked().Raise(ids);
}

} // namespace Brindell::Zintar2::App
