// Loading, creating and saving the live profile.
#include "game/profile/PlayerStateManager.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/profile/CloudSave.h"
#include "game/profile/PlayerStateCodec.h"
#include "game/profile/SaveSystemConstants.h"

#include <set>
#include <system_error>

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
using Collections::Definitions::GameConfig;
using Definitions::DatabaseIds;

struct Storage
{
    std::unique_ptr<SaveSystem::PlayerState> state;
    Engine::RoutineHandle periodicSave;
    Engine::Application* application = nullptr;
    Engine::SubscriptionId focusSubscription = 0;
    Engine::SubscriptionId quitSubscription = 0;
    // Set when an unreadable profile file could not be moved aside: writing would destroy it.
    bool fileIsProtected = false;
};

Storage& Current()
{
    static Storage storage;
    return storage;
}

Engine::Routine SaveEveryPeriod()
{
    while (true)
    {
        co_await Engine::WaitForSecondsRealtime(PlayerStateManager::SAVE_PERIOD_SECONDS);
        PlayerStateManager::Save(false);
    }
}
} // namespace

SaveSystem::PlayerState* PlayerStateManager::PlayerState()
{
    SaveSystem::PlayerState* state = Current().state.get();
    Brindell::DebugTools::Assert::IsNotNull(state, "PlayerState should not be null here");
    return state;
}

bool PlayerStateManager::HasPlayerState()
{
    return Current().state != nullptr;
}

void PlayerStateManager::SetPlayerState(std::unique_ptr<SaveSystem::PlayerState> _state)
{
    Current().state = std::move(_state);
}

void PlayerStateManager::Init()
{
    Shutdown();
    InitializePlayerState(false);
    Storage& storage = Current();
    storage.periodicSave = GameObjects::CoroutineRunner::RunCoroutine(SaveEveryPeriod());
    storage.application = Engine::Application::Current();
    if (storage.application != nullptr)
    {
        storage.focusSubscription = storage.application->OnFocusChanged.Subscribe(
            [](bool _focused)
            {
                if (!_focused)
                    Save(false);
            });
        storage.quitSubscription = storage.application->OnQuitting.Subscribe([] { Save(false); });
    }
}

void PlayerStateManager::Shutdown()
{
    Storage& storage = Current();
    GameObjects::CoroutineRunner::KillCoroutine(storage.periodicSave);
    storage.periodicSave = {};
    if (storage.application != nullptr && storage.application == Engine::Application::Current())
    {
        storage.application->OnFocusChanged.Unsubscribe(storage.focusSubscription);
        storage.application->OnQuitting.Unsubscribe(storage.quitSubscription);
    }
    storage.application = nullptr;
}

void PlayerStateManager::InitializePlayerState(bool _forceNew)
{
    std::unique_ptr<SaveSystem::PlayerState> state;
    bool saveNeeded = false;
    if (_forceNew)
    {
        state = CreateNewPlayerState();
        saveNeeded = true;
    }
    else
    {
        bool isNew = false;
        state = LoadFromFileOrCreateNew(isNew);
        saveNeeded = isNew;
        if (CloudSave::IsSupported() && CloudSave::IsEnabled())
            if (std::unique_ptr<SaveSystem::PlayerState> cloud = CloudSave::LoadFromCloud())
                saveNeeded = state->Merge(*cloud) || isNew;
    }
    state->FixAlternativeWorldBasicsProgression();
    Current().state = std::move(state);
    if (saveNeeded)
        Save(true);
}

std::unique_ptr<SaveSystem::PlayerState> PlayerStateManager::LoadFromFileOrCreateNew(bool& _isNew)
{
    _isNew = false;
    const std::filesystem::path file = SaveSystemConstants::PlayerStateFilePath();
    std::unique_ptr<SaveSystem::PlayerState> state;
    if (FileTools<SaveSystem::PlayerState>::TryLoadFromFile(file, state))
    {
        Current().fileIsProtected = false;
        return state;
    }
    std::error_code error;
    if (std::filesystem::exists(file, error) || error)
    {
        // The player's progress may still be in there: keep the file for a later repair, whatever happens.
        const std::optional<std::filesystem::path> kept =
            Engine::AtomicFile::MoveAside(file, BROKEN_FILE_SUFFIX);
        Current().fileIsProtected = !kept;
        if (kept)
            Engine::Log::Warning("Zintar 2 => The unreadable profile was kept as " + kept->string() +
                                 "; a new profile starts.");
        else
            Engine::Log::Error("Zintar 2 => The unreadable profile " + file.string() +
                               " cannot be moved aside; it is left untouched and this run's progress is not "
                               "saved over it.");
    }
    else
        Current().fileIsProtected = false;
    _isNew = true;
    return CreateNewPlayerState();
}

std::unique_ptr<SaveSystem::PlayerState> PlayerStateManager::CreateNewPlayerState()
{
    auto state = std::make_unique<SaveSystem::PlayerState>();
    {
        typename Collections::Pooling::PoolList<Definitions::CollectibleDefinition*>::Lease collectibles;
        GameConfig::FillWithDefinitionsFromFilter<Definitions::CollectibleDefinition>(
            DatabaseIds::COLLECTIBLES, *collectibles, "status=ok");
        std::set<Definitions::CollectibleType> enabledTypes;
        for (const Definitions::CollectibleDefinition* collectible : *collectibles)
        {
            if (collectible == nullptr || !collectible->UnlockedAtStart())
                continue;
            state->TryUnlockCollectible(collectible->Id());
            if (const std::optional<Definitions::CollectibleType> type = collectible->Type())
                if (enabledTypes.insert(*type).second)
                    state->TrySetCollectibleEnabled(*type, collectible->Id(), true);
        }
    }
    {
        typename Collections::Pooling::PoolList<Definitions::LevelDefinition*>::Lease levels;
        GameConfig::FillWithDefinitionsFromFilter<Definitions::LevelDefinition>(DatabaseIds::LEVELS, *levels,
                                                                                "world && !world=Timely");
        for (const Definitions::LevelDefinition* level : *levels)
            if (level != nullptr && level->unlockedAtStart)
                state->UnlockLevel(level->GameId());
    }
    state->lastDailyRewardTime = UtcDateTime::Now();
    return state;
}

bool PlayerStateManager::Save(bool _force)
{
    Storage& storage = Current();
    if (storage.state == nullptr || (!_force && !storage.state->isDirty))
        return storage.state != nullptr;
    // Logged once, when the file could not be moved aside.
    if (storage.fileIsProtected)
        return false;
    const bool written = FileTools<SaveSystem::PlayerState>::TrySaveToFile(
        SaveSystemConstants::PlayerStateFilePath(), *storage.state);
    if (CloudSave::IsSupported() && CloudSave::IsEnabled())
        CloudSave::SaveToCloud(*storage.state);
    // A profile that did not reach the disk stays dirty: the next save tries again.
    if (written)
        storage.state->isDirty = false;
    return written;
}

} // namespace Brindell::Zintar2::SaveSystem
