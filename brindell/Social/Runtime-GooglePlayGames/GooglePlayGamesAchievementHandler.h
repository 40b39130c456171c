// Reports achievements to the games service while the player is signed in. Unlocks made while signed out
// wait in one list, polled by one retry routine every half second of real time, and are reported, each once
// and in order, as soon as the player signs in.
#pragma once

#include "brindell/Social/Runtime/Achievements/IAchievementHandler.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace Brindell::Social
{

class GooglePlayGamesAchievementHandler : public IAchievementHandler
{
  public:
    static constexpr float RETRY_PERIOD = 0.5f;

    // Makes the run's handler and registers it; further calls do nothing.
    static void Init();
    static GooglePlayGamesAchievementHandler* Instance();

    void UnlockAchievement(const AchievementDefinition& _definition) override;
    void UnlockAchievementsWhenReady(const std::vector<const AchievementDefinition*>& _definitions) override;
    void LockAchievement(const AchievementDefinition&) override {}
    bool SupportsSingleCallAllAchievementLocking() const override { return false; }
    void LockAllAchievements() override {}

    // What waits for the sign-in, and whether the retry routine runs.
    const std::vector<const AchievementDefinition*>& Pending() const { return pending; }
    bool IsRetrying() const { return !retryRoutine.IsEmpty(); }
    // Forgets the run's handler (tests); its routine is stopped.
    static void Reset();

  private:
    void Report(const AchievementDefinition& _definition);
    Engine::Routine RetryRoutine();

    std::vector<const AchievementDefinition*> pending;
    Engine::RoutineHandle retryRoutine;
};

} // namespace Brindell::Social
