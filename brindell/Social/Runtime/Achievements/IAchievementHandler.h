// A games service that achievements are reported to.
#pragma once

#include <vector>

namespace Brindell::Social
{

class AchievementDefinition;

class IAchievementHandler
{
  public:
    virtual ~IAchievementHandler() = default;
    virtual void UnlockAchievement(const AchievementDefinition& _definition) = 0;
    // Reports them once the service can take them.
    virtual void UnlockAchievementsWhenReady(const std::vector<const AchievementDefinition*>& _definitions) = 0;
    virtual void LockAchievement(const AchievementDefinition& _definition) = 0;
    virtual bool SupportsSingleCallAllAchievementLocking() const = 0;
    virtual void LockAllAchievements() = 0;
};

} // namespace Brindell::Social
