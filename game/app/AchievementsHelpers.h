// Unlocking the game's achievements: each key is turned into its achievement id by the settings, recorded
// in the player's profile and handed to the games service. A key the settings do not know is logged and
// nothing is recorded (for a batch: nothing of the batch at all).
#pragma once

#include "game/levels/settings/AchievementKey.h"

#include <vector>

namespace Brindell::Zintar2::App
{

class AchievementsHelpers
{
  public:
    AchievementsHelpers() = delete;

    static void UnlockAchievement(AchievementKey _key);
    static void UnlockAchievements(const std::vector<AchievementKey>& _keys);
    // Hands every id already in the profile to the games service again (once at start-up).
    static void ResendUnlockedAchievements();
};

} // namespace Brindell::Zintar2::App
