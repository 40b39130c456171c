// Unlocking achievements: each one is recorded in the profile under its store id and handed on to the
// games service in one batch. A key the settings give no store id only logs.
#pragma once

#include "engine/core/Event.h"
#include "game/app/AchievementKey.h"

#include <string>
#include <vector>

namespace Brindell::Zintar2::App
{

class AchievementsHelpers
{
  public:
    AchievementsHelpers() = delete;

    static void UnlockAchievement(AchievementKey _key) { UnlockAchievements({_key}); }
    static void UnlockAchievements(const std::vector<AchievementKey>& _keys);

    // The store ids of each batch, for the games service.
    static Engine::Event<const std::vector<std::string>&>& OnAchievementsUnlocked()
    {
        static Engine::Event<const std::vector<std::string>&> event;
        return event;
    }
};

} // namespace Brindell::Zintar2::App
