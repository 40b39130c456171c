/*
 * Sends unlocks to the games service at once while the player is signed in, and otherwise parks
 * them in pending until RetryRoutine sees the sign-in. Init has to run before AchievementManager
 * can pass anything here, since it creates the one handler held in HandlerSlot and registers it.
 * Both unlock paths drop definitions with an empty GPGID, so Report itself does not check for one.
 */
#include "brindell/Social/Runtime-GooglePlayGames/GooglePlayGamesAchievementHandler.h"

#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "brindell/Social/Runtime/Achievements/AchievementDefinition.h"
#include "brindell/Social/Runtime/Achievements/AchievementManager.h"
#include "brindell/Social/Runtime/SocialManager.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/services/GamesService.h"

#include <algorithm>

namespace Brindell::Social
{
namespace
{
std::unique_ptr<GooglePlayGamesAchievementHandler>& HandlerSlot()
{
    static std::unique_ptr<GooglePlayGamesAchievementHandler> handler;
    return handler;
}
} // namespace

void GooglePlayGamesAchievementHandler::Init()
{
    if (HandlerSlot())
        return;
    HandlerSlot() = std::make_unique<GooglePlayGamesAchievementHandler>();
    AchievementManager::RegisterAchievementHandler(HandlerSlot().get());
}

GooglePlayGamesAchievementHandler* GooglePlayGamesAchievementHandler::Instance()
{
    // Null before Init and again after Reset.
    return HandlerSlot().get();
}

void GooglePlayGamesAchievementHandler::Reset()
{
    // The routine works on this handler's members, so it is stopped before the handler is
    // destroyed.
    if (HandlerSlot())
        GameObjects::CoroutineRunner::KillCoroutine(HandlerSlot()->retryRoutine);
    HandlerSlot().reset();
}

void GooglePlayGamesAchievementHandler::Report(const AchievementDefinition& _definition)
{
    Engine::Services::GamesService::Current().ReportProgress(_definition.GPGID, 100.0, nullptr);
}

void GooglePlayGamesAchievementHandler::UnlockAchievement(const AchievementDefinition& _definition)
{
    if (_definition.GPGID.empty())
        return;
    if (SocialManager::Authenticated())
        Report(_definition);
    else
        UnlockAchievementsWhenReady({&_definition});
}

void GooglePlayGamesAchievementHandler::UnlockAchievementsWhenReady(
    const std::vector<const AchievementDefinition*>& _definitions)
{
    if (SocialManager::Authenticated())
    {
        // Going through UnlockAchievement instead of Report applies its check for an empty GPGID
        // to each entry.
        for (const AchievementDefinition* definition : _definitions)
            if (definition != nullptr)
                UnlockAchievement(*definition);
        return;
    }
    // Signed out: the achievements join the one waiting list, and the one routine is started if needed.
    for (const AchievementDefinition* definition : _definitions)
        if (definition != nullptr && !definition->GPGID.empty() &&
            std::find(pending.begin(), pending.end(), definition) == pending.end())
            pending.push_back(definition);
    // A handle that is set means a routine is already polling and will pick up the new entries, so
    // three unlocks made while signed out share one routine.
    if (!pending.empty() && retryRoutine.IsEmpty())
        retryRoutine = GameObjects::CoroutineRunner::RunCoroutine(RetryRoutine());
}

Engine::Routine GooglePlayGamesAchievementHandler::RetryRoutine()
{
    while (!SocialManager::Authenticated())
    {
        Engine::WaitForSecondsRealtime wait(RETRY_PERIOD);
        co_await wait;
    }
    // Cleared because polling is over: an unlock queued from here on must be able to start a new
    // routine.
    retryRoutine = {};
    // The list holds bare pointers, so each definition has to stay alive until the sign-in. Moving
    // it out first leaves pending empty for new entries while this batch is reported.
    const std::vector<const AchievementDefinition*> ready = std::exchange(pending, {});
    for (const AchievementDefinition* definition : ready)
        Report(*definition);
}

} // namespace Brindell::Social
