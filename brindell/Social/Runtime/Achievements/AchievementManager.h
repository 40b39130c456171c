// Hands unlocked achievements to every registered games-service handler, in registration order, except
// those tagged "ingame-only", which stay in the player's profile only.
#pragma once

#include "brindell/Social/Runtime/Achievements/IAchievementHandler.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindell::Social
{

class AchievementManager
{
  public:
    AchievementManager() = delete;

    static constexpr std::string_view INGAME_ONLY_TAG = "ingame-only";

    static void RegisterAchievementHandler(IAchievementHandler* _handler);
    static void UnlockAchievement(const std::string& _achievementId);
    static void UnlockAchievementsWhenReady(const std::vector<std::string>& _achievementIds);
    // On the given handler only, or on every handler without one.
    static void LockAchievement(const std::string& _achievementId, IAchievementHandler* _specificHandler = nullptr);
    static void LockAllAchievements();

    static bool IsPublished(const AchievementDefinition& _definition);
    static const std::vector<IAchievementHandler*>& Handlers() { return handlers; }
    // Forgets the handlers (tests).
    static void Reset() { handlers.clear(); }

  private:
    // The definition of that id; null, logged, when "_achievements" has none.
    static const AchievementDefinition* Find(const std::string& _achievementId);

    static inline std::vector<IAchievementHandler*> handlers;
};

} // namespace Brindell::Social
