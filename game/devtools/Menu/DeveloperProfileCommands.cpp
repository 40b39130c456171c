/*
 * Applies developer changes directly to the current player profile. Each profile command fetches
 * that profile anew and leaves without a change when there is none. The level commands save after
 * a change, whereas the collectible commands never call Save and leave that to their caller. Both
 * bulk level commands share one walk over the worlds database, and the reset replaces the profile
 * before it deletes the stored preferences.
 */
#include "game/devtools/Menu/DeveloperProfileCommands.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Collections/Runtime/Definitions/GenericDatabase.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/CollectionDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/profile/AcquisitionMethod.h"
#include "game/profile/LevelVictoryResult.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::DevTools
{
namespace
{
using Collections::Definitions::GameConfig;
using Collections::Definitions::GenericDatabase;
using SaveSystem::PlayerStateManager;

// A missing database gives an empty list, so callers need no check of their own for it. Single
// entries may still be null and are skipped by the caller.
std::vector<Definitions::WorldDefinition*> Worlds()
{
    auto* database = GameConfig::GetDatabase<GenericDatabase<Definitions::WorldDefinition>>(
        Definitions::DatabaseIds::WORLDS);
    return database != nullptr ? database->Definitions() : std::vector<Definitions::WorldDefinition*>{};
}

// Walks the worlds in order and counts only the levels that this call unlocked. With the flag set,
// it handles the first non-null level of each world and goes on to the next world.
int UnlockLevels(bool _firstOfEachWorldOnly)
{
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    if (profile == nullptr)
        return 0;
    int unlocked = 0;
    for (const Definitions::WorldDefinition* world : Worlds())
    {
        if (world == nullptr)
            continue;
        for (const Definitions::LevelDefinition* level : world->LevelDefinitions())
        {
            if (level == nullptr)
                continue;
            // The authored id: a daily level is unlocked once for every date it is generated for.
            const std::string id = level->Definitions::LevelDefinition::GameId();
            if (!profile->IsLevelUnlocked(id))
            {
                profile->UnlockLevel(id);
                ++unlocked;
            }
            // Placed after the unlock test, so an already unlocked first level also ends the
            // world. For the list null, A, B with A unlocked, nothing changes and B stays locked.
            if (_firstOfEachWorldOnly)
                break;
        }
    }
    // One save for the whole batch, and none when every level was already unlocked.
    if (unlocked > 0)
        PlayerStateManager::Save(false);
    return unlocked;
}
} // namespace

// Built on the first call and shared afterwards; ResetSave deletes exactly these keys, so a
// preference that the reset should forget has to be listed here.
const std::vector<std::string>& DeveloperProfileCommands::ResetPreferenceNames()
{
    static const std::vector<std::string> names = {
        "underAgeOfConsent",
        "childDirectedSetting",
        "non_personalized_ads",
        "consentAnswered",
        "ClassicTrack_last_selected",
        "ExtraTrack_last_selected",
        "ChallengeTrack_last_selected",
        "DailyTrack_last_selected",
    };
    return names;
}

// An empty result means there was no profile, which a caller must tell apart from false, meaning
// the level is now locked.
std::optional<bool> DeveloperProfileCommands::ToggleLevelLock(const std::string& _levelGameId)
{
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    if (profile == nullptr)
        return std::nullopt;
    // The target state is worked out before the change, because asking the profile again
    // afterwards would give the opposite answer.
    const bool unlock = !profile->IsLevelUnlocked(_levelGameId);
    if (unlock)
        profile->UnlockLevel(_levelGameId);
    else
        profile->LockLevel(_levelGameId);
    PlayerStateManager::Save(false);
    return unlock;
}

DeveloperProfileCommands::GoldToggle
DeveloperProfileCommands::ToggleLevelGold(const std::string& _levelGameId)
{
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    if (profile == nullptr || !profile->IsLevelUnlocked(_levelGameId))
        return GoldToggle::Refused;
    SaveSystem::LevelProgression progression;
    // Kept apart from the gold flag because the progression can read as gold while no record
    // exists, and then there is nothing to clear.
    const bool hasRecord = profile->TryGetProgressionForLevel(_levelGameId, progression);
    if (progression.gold)
    {
        if (!hasRecord)
            return GoldToggle::Refused;
        // Only the flag changes; the other fields go back as they were read.
        progression.gold = false;
        profile->ForceProgressionUpdate(_levelGameId, progression);
        PlayerStateManager::Save(false);
        return GoldToggle::Cleared;
    }
    // A result without a time: the profile keeps its best time and its total played time as they are.
    SaveSystem::LevelVictoryResult gold;
    gold.gold = true;
    // The call needs somewhere to put the merged progression; its content is not used here.
    SaveSystem::LevelProgression merged;
    profile->PushVictoryResultForLevel(_levelGameId, gold, merged);
    PlayerStateManager::Save(false);
    return GoldToggle::Gilded;
}

int DeveloperProfileCommands::UnlockAllLevels()
{
    return UnlockLevels(false);
}

int DeveloperProfileCommands::UnlockAllWorlds()
{
    return UnlockLevels(true);
}

// Gathers the ids that the profile accepted, so anything it turned down is missing from the
// result. Without a profile or a collections database the list is empty.
std::vector<std::string> DeveloperProfileCommands::UnlockAllCollectibles()
{
    std::vector<std::string> acquired;
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    auto* database = GameConfig::GetDatabase<GenericDatabase<Definitions::CollectionDefinition>>(
        Definitions::DatabaseIds::COLLECTIONS);
    if (profile == nullptr || database == nullptr)
        return acquired;
    std::vector<Definitions::CollectionDefinition*> collections = database->Definitions();
    // Nulls have to go before the sort, since the comparison dereferences both sides. The list is
    // a local copy, so the database keeps its own entries and order.
    std::erase(collections, nullptr);
    // Stable, so collections that compare equal stay in database order.
    std::stable_sort(collections.begin(), collections.end(),
                     [](const auto* _a, const auto* _b) { return _a->CompareTo(*_b) < 0; });
    for (const Definitions::CollectionDefinition* collection : collections)
        for (const Definitions::CollectibleDefinition* collectible : collection->CollectibleDefinitions())
        {
            int balance = 0;
            // The null test comes first and guards the call to Id(). The price passed is 0, and
            // the balance is only there to satisfy the call.
            if (collectible != nullptr &&
                profile->TryAcquireCollectible(SaveSystem::AcquisitionMethod::Unlocked, collectible->Id(), 0,
                                               balance))
                acquired.push_back(collectible->Id());
        }
    return acquired;
}

// The result tells whether the change was accepted, not whether the collectible is owned now: true
// follows a successful lock as well as a successful acquisition.
bool DeveloperProfileCommands::ToggleCollectible(const std::string& _collectibleId)
{
    SaveSystem::PlayerState* profile = PlayerStateManager::PlayerState();
    if (profile == nullptr)
        return false;
    if (profile->IsOwningCollectible(_collectibleId))
        return profile->TryLockCollectible(_collectibleId);
    int balance = 0;
    return profile->TryAcquireCollectible(SaveSystem::AcquisitionMethod::Unlocked, _collectibleId, 0,
                                          balance);
}

void DeveloperProfileCommands::ResetSave()
{
    PlayerStateManager::InitializePlayerState(true);
    for (const std::string& name : ResetPreferenceNames())
        Engine::PlayerPrefs::DeleteKey(name);
    // Written once, after all the keys are gone.
    Engine::PlayerPrefs::Save();
}

} // namespace Brindell::Zintar2::DevTools
