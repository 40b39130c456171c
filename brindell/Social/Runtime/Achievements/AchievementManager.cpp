/*
 * Turns achievement ids into definitions and passes them to the registered handlers. Each lock or
 * unlock by id goes through Find and then IsPublished, so unknown and in-game-only achievements
 * never reach a handler. Handlers must be registered beforehand: a call made with none registered
 * reaches nobody and is not repeated later.
 */
#include "brindell/Social/Runtime/Achievements/AchievementManager.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Social/Runtime/Achievements/AchievementDatabase.h"
#include "brindell/Social/Runtime/Achievements/SocialDatabaseTypes.h"
#include "engine/core/Log.h"

namespace Brindell::Social
{

void AchievementManager::RegisterAchievementHandler(IAchievementHandler* _handler)
{
    // Null is ignored, but a handler registered twice is stored twice and gets each call twice.
    // Only the pointer is kept; ownership stays with the caller.
    if (_handler != nullptr)
        handlers.push_back(_handler);
}

bool AchievementManager::IsPublished(const AchievementDefinition& _definition)
{
    return !_definition.HasTag(Collections::Tags::Tag(std::string(INGAME_ONLY_TAG)));
}

const AchievementDefinition* AchievementManager::Find(const std::string& _achievementId)
{
    const AchievementDefinition* definition = Collections::Definitions::GameConfig::GetDefinitionFromId<
        AchievementDefinition>(std::string(SocialDatabaseTypes::ACHIEVEMENTS), _achievementId);
    if (definition == nullptr)
        Engine::Log::Warning("AchievementManager: no achievement \"" + _achievementId + "\" in " +
                             std::string(SocialDatabaseTypes::ACHIEVEMENTS) + "; it is kept in the profile only");
    return definition;
}

void AchievementManager::UnlockAchievement(const std::string& _achievementId)
{
    const AchievementDefinition* definition = Find(_achievementId);
    if (definition == nullptr || !IsPublished(*definition))
        return;
    // Looping over a copy keeps the iteration valid if a handler registers another one during the
    // call; the newcomer misses this unlock.
    for (IAchievementHandler* handler : std::vector<IAchievementHandler*>(handlers))
        handler->UnlockAchievement(*definition);
}

void AchievementManager::UnlockAchievementsWhenReady(const std::vector<std::string>& _achievementIds)
{
    // Keeps the order of the ids and any duplicates. Handlers are called even when nothing passes
    // the filter, so they must accept an empty list.
    std::vector<const AchievementDefinition*> published;
    for (const std::string& id : _achievementIds)
        if (const AchievementDefinition* definition = Find(id); definition != nullptr && IsPublished(*definition))
            published.push_back(definition);
    for (IAchievementHandler* handler : std::vector<IAchievementHandler*>(handlers))
        handler->UnlockAchievementsWhenReady(published);
}

void AchievementManager::LockAchievement(const std::string& _achievementId, IAchievementHandler* _specificHandler)
{
    const AchievementDefinition* definition = Find(_achievementId);
    if (definition == nullptr || !IsPublished(*definition))
        return;
    if (_specificHandler != nullptr)
    {
        _specificHandler->LockAchievement(*definition);
        return;
    }
    // This loop runs over the live list, so a handler must not register or clear handlers from
    // within LockAchievement.
    for (IAchievementHandler* handler : handlers)
        handler->LockAchievement(*definition);
}

void AchievementManager::LockAllAchievements()
{
    // A missing database is tolerated, because handlers that lock everything in a single call do
    // not need it.
    const auto* database = Collections::Definitions::GameConfig::GetDatabaseNullAllowed<AchievementDatabase>(
        std::string(SocialDatabaseTypes::ACHIEVEMENTS));
    for (IAchievementHandler* handler : handlers)
    {
        if (handler->SupportsSingleCallAllAchievementLocking())
        {
            handler->LockAllAchievements();
            continue;
        }
        // Passing the handler on limits each lock to it; without it, every handler would be called
        // again for each id. In-game-only achievements are skipped by LockAchievement.
        if (database != nullptr)
            for (const std::string& id : database->GetIds())
                LockAchievement(id, handler);
    }
}

} // namespace Brindell::Social
