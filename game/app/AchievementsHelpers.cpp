/*
 * Turns achievement keys into ids through the global settings, then records them in the player's
 * profile and passes them to the achievement manager. The profile decides what is new: an id it
 * already holds is not sent again by the unlock calls, and without a profile nothing is sent.
 * Resending skips the keys and works from the ids the profile holds.
 */
#include "game/app/AchievementsHelpers.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/Social/Runtime/Achievements/AchievementManager.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::App
{
namespace
{
constexpr const char* MISSING_KEY_MESSAGE = "Achievement key {0} cannot be found in global configuration";

// Missing settings, an unknown key and an empty id all count as not found and trip the same
// assertion, whose result the callers get.
bool TryGetId(AchievementKey _key, std::string& _id)
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    const bool found = settings != nullptr && settings->TryGetAchievementId(_key, _id) && !_id.empty();
    return DebugTools::Assert::IsTrue(found, MISSING_KEY_MESSAGE, Productivity::EnumText(_key));
}

// Null while no player state exists, so callers must test it.
SaveSystem::PlayerState* Profile()
{
    return SaveSystem::PlayerStateManager::HasPlayerState() ? SaveSystem::PlayerStateManager::PlayerState()
                                                            : nullptr;
}
} // namespace

void AchievementsHelpers::UnlockAchievement(AchievementKey _key)
{
    std::string id;
    if (!TryGetId(_key, id))
        return;
    SaveSystem::PlayerState* profile = Profile();
    if (profile == nullptr || profile->IsAchievementUnlocked(id))
        return;
    // The profile is written first, so a repeated call stops at the check above.
    profile->UnlockAchievement(id);
    Social::AchievementManager::UnlockAchievement(id);
}

// Resolves the whole batch before changing anything, so one unknown key leaves both profile and
// service untouched.
void AchievementsHelpers::UnlockAchievements(const std::vector<AchievementKey>& _keys)
{
    Collections::Pooling::PoolList<std::string>::Lease ids;
    SaveSystem::PlayerState* profile = Profile();
    for (const AchievementKey key : _keys)
    {
        std::string id;
        if (!TryGetId(key, id))
            return;
        // Drops ids already unlocked or already collected: keys A, A, B with B unlocked leave just
        // A.
        if ((profile == nullptr || !profile->IsAchievementUnlocked(id)) &&
            std::find(ids->begin(), ids->end(), id) == ids->end())
            ids->push_back(id);
    }
    // Tested after the loop, so unknown keys are reported even without a profile.
    if (ids->empty() || profile == nullptr)
        return;
    for (const std::string& id : *ids)
        profile->UnlockAchievement(id);
    Social::AchievementManager::UnlockAchievementsWhenReady(*ids);
}

void AchievementsHelpers::ResendUnlockedAchievements()
{
    const SaveSystem::PlayerState* profile = Profile();
    if (profile != nullptr && !profile->UnlockedAchievementIds().empty())
        Social::AchievementManager::UnlockAchievementsWhenReady(profile->UnlockedAchievementIds());
}

} // namespace Brindell::Zintar2::App
