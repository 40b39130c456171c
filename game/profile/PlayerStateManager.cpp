// Loading, creating and saving the live profile.
#include "game/profile/PlayerStateManager.h"

#include "brindell/Collections/Runtime-Pooling/PoolList.h"
#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/GameObjects/Runtime/CoroutineRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/BackgroundWriter.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/profile/CloudSave.h"
#include "game/profile/PlayerStateCodec.h"
#include "game/profile/SaveSystemConstants.h"

#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
using Collections::Definitions::GameConfig;
using Definitions::DatabaseIds;

// What this run knows the profile file and its backup to hold (bytes it loaded or wrote itself). Only the
// write jobs touch it, one at a time on the writer's thread, or the main thread when no job runs.
struct DiskCopies
{
    std::filesystem::path file;
    std::optional<std::string> main;
    std::optional<std::string> backup;
};

struct Storage
{
    std::unique_ptr<SaveSystem::PlayerState> state;
    Engine::RoutineHandle periodicSave;
    Engine::Application* application = nullptr;
    Engine::SubscriptionId focusSubscription = 0;
    Engine::SubscriptionId quitSubscription = 0;
    // Set when an unreadable profile file could not be moved aside: writing would destroy it.
    bool fileIsProtected = false;
    bool restoredFromBackup = false;
    PlayerStateManager::LoadOutcome lastLoad = PlayerStateManager::LoadOutcome::Loaded;
    int loadCount = 0;
    std::shared_ptr<DiskCopies> disk = std::make_shared<DiskCopies>();
    // Last, so that it finishes its writes before the rest goes.
    std::unique_ptr<Engine::BackgroundWriter> writer;
};

Storage& Current()
{
    static Storage storage;
    return storage;
}

Engine::BackgroundWriter& Writer()
{
    Storage& storage = Current();
    if (!storage.writer)
        storage.writer = std::make_unique<Engine::BackgroundWriter>();
    return *storage.writer;
}

Engine::Routine SaveEveryPeriod()
{
    while (true)
    {
        co_await Engine::WaitForSecondsRealtime(PlayerStateManager::SAVE_PERIOD_SECONDS);
        PlayerStateManager::Save(false);
    }
}

// The write of one save, on the writer's thread: the previous good file becomes the backup, then the
// new bytes replace the file. A death at any moment leaves both files whole (each write is atomic).
bool WriteSave(const std::filesystem::path& _file, const std::filesystem::path& _backup,
               const std::string& _bytes, DiskCopies& _disk)
{
    if (_disk.file != _file)
        _disk = DiskCopies{_file, std::nullopt, std::nullopt};
    if (_disk.main && _disk.main != _disk.backup)
    {
        if (Engine::AtomicFile::Write(_backup, *_disk.main))
            _disk.backup = _disk.main;
        else
            Engine::Log::Warning("Zintar 2 => The last good copy of the profile could not be written; the "
                                 "profile itself still is.");
    }
    if (!Engine::AtomicFile::Write(_file, _bytes))
    {
        FileTools<SaveSystem::PlayerState>::LogFailure(FileTools<SaveSystem::PlayerState>::SAVE_FAILED,
                                                       "the file " + _file.string() +
                                                           " could not be written");
        return false;
    }
    _disk.main = _bytes;
    return true;
}

// Renames an unreadable file aside; false (logged) when it could not be moved.
bool KeepAside(const std::filesystem::path& _file, std::string_view _what)
{
    const std::optional<std::filesystem::path> kept =
        Engine::AtomicFile::MoveAside(_file, PlayerStateManager::BROKEN_FILE_SUFFIX);
    if (kept)
        Engine::Log::Warning("Zintar 2 => The unreadable " + std::string(_what) + " was kept as " +
                             kept->string() + ".");
    else
        Engine::Log::Error(
            "Zintar 2 => The unreadable " + std::string(_what) + " " + _file.string() +
            " cannot be moved aside; it is left untouched and this run's progress is not saved "
            "over it.");
    return kept.has_value();
}

// What reading one profile file found.
enum class FileState
{
    Loaded,
    Missing,
    // The bytes are there and decode to no profile.
    Damaged,
    // The bytes cannot be had (no permission, a folder in the file's place, a failing disk): that says
    // nothing about them, so the file is no less the player's.
    Unreachable,
};

// The profile in _file and its bytes; none when the file is missing (nothing logged), damaged or
// unreachable (logged).
std::unique_ptr<SaveSystem::PlayerState> TryLoad(const std::filesystem::path& _file, std::string& _bytes,
                                                 FileState& _found)
{
    std::error_code error;
    const std::optional<std::string> bytes = Engine::AtomicFile::Read(_file, error);
    if (!bytes)
    {
        _found = error ? FileState::Unreachable : FileState::Missing;
        if (error)
            FileTools<SaveSystem::PlayerState>::LogFailure(FileTools<SaveSystem::PlayerState>::LOAD_FAILED,
                                                           _file.string() +
                                                               " cannot be read: " + error.message());
        return nullptr;
    }
    std::string cause;
    std::unique_ptr<SaveSystem::PlayerState> state = PlayerStateCodec::Decode(*bytes, cause);
    if (state == nullptr)
    {
        FileTools<SaveSystem::PlayerState>::LogFailure(FileTools<SaveSystem::PlayerState>::LOAD_FAILED,
                                                       _file.string() + ": " + cause);
        _found = FileState::Damaged;
        return nullptr;
    }
    _found = FileState::Loaded;
    _bytes = *bytes;
    return state;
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
    // Writes cut short when an earlier run died; no other run writes here (one game per data folder).
    int stale = 0;
    for (const std::filesystem::path& file :
         {SaveSystemConstants::PlayerStateFilePath(), SaveSystemConstants::PlayerStateBackupFilePath()})
        stale += Engine::AtomicFile::RemoveStaleTemporaries(file);
    if (stale > 0)
        Engine::Log::Info("Zintar 2 => Removed " + std::to_string(stale) +
                          " temporary files of saves cut short by an earlier run.");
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
    WaitForSaves();
    // The worker thread ends with the run's saves.
    storage.writer.reset();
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
        saveNeeded = isNew || Current().restoredFromBackup;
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
    // No write may run while the files are read and moved.
    WaitForSaves();
    Storage& storage = Current();
    _isNew = false;
    storage.restoredFromBackup = false;
    storage.fileIsProtected = false;
    storage.lastLoad = LoadOutcome::Loaded;
    ++storage.loadCount;
    const std::filesystem::path file = SaveSystemConstants::PlayerStateFilePath();
    const std::filesystem::path backup = SaveSystemConstants::PlayerStateBackupFilePath();
    *storage.disk = DiskCopies{file, std::nullopt, std::nullopt};

    std::string bytes;
    FileState found = FileState::Missing;
    if (std::unique_ptr<SaveSystem::PlayerState> state = TryLoad(file, bytes, found))
    {
        storage.disk->main = std::move(bytes);
        return state;
    }
    FileState backupFound = FileState::Missing;
    std::unique_ptr<SaveSystem::PlayerState> fromBackup = TryLoad(backup, bytes, backupFound);
    if (found == FileState::Unreachable || backupFound == FileState::Unreachable)
    {
        // A file that cannot be read may hold all of the player's progress: nothing is moved, and nothing
        // is written over it or beside it this run. The game goes on with what it could read.
        storage.fileIsProtected = true;
        storage.lastLoad = LoadOutcome::Unreadable;
        Engine::Log::Error("Zintar 2 => The profile cannot be read; its files are left as they are and this "
                           "run's progress is not saved.");
        storage.restoredFromBackup = fromBackup != nullptr;
        if (fromBackup)
            return fromBackup;
        _isNew = true;
        return CreateNewPlayerState();
    }
    // The player's progress may still be in there: keep the file for a later repair, whatever happens.
    if (found == FileState::Damaged)
        storage.fileIsProtected = !KeepAside(file, "profile");
    if (fromBackup)
    {
        Engine::Log::Warning(std::string(RESTORED_FROM_BACKUP) + " The progress of the last save before " +
                             (found == FileState::Damaged ? "the damage" : "the file went missing") +
                             " may be lost.");
        storage.disk->backup = std::move(bytes);
        storage.restoredFromBackup = true;
        storage.lastLoad = LoadOutcome::Restored;
        return fromBackup;
    }
    if (backupFound == FileState::Damaged && !KeepAside(backup, "last good copy of the profile"))
        storage.fileIsProtected = true;
    if (found == FileState::Damaged || backupFound == FileState::Damaged)
    {
        Engine::Log::Warning("Zintar 2 => No readable profile is left; a new profile starts.");
        storage.lastLoad = LoadOutcome::Reset;
    }
    else
        storage.lastLoad = LoadOutcome::Created;
    _isNew = true;
    return CreateNewPlayerState();
}

bool PlayerStateManager::WasRestoredFromBackup()
{
    return Current().restoredFromBackup;
}

PlayerStateManager::LoadOutcome PlayerStateManager::LastLoad()
{
    return Current().lastLoad;
}

int PlayerStateManager::LoadCount()
{
    return Current().loadCount;
}

bool PlayerStateManager::IsProfileUnreadable()
{
    return Current().lastLoad == LoadOutcome::Unreadable;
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
    if (storage.state == nullptr)
        return false;
    const bool lastWriteFailed = storage.writer && storage.writer->LastOutcome() == false;
    if (!_force && !storage.state->isDirty && !lastWriteFailed)
        return true;
    // Logged once, when the file could not be moved aside.
    if (storage.fileIsProtected)
        return false;
    std::string bytes = PlayerStateCodec::Encode(*storage.state);
    storage.state->isDirty = false;
    Writer().Submit([file = SaveSystemConstants::PlayerStateFilePath(),
                     backup = SaveSystemConstants::PlayerStateBackupFilePath(), bytes = std::move(bytes),
                     disk = storage.disk] { return WriteSave(file, backup, bytes, *disk); });
    if (CloudSave::IsSupported() && CloudSave::IsEnabled())
        CloudSave::SaveToCloud(*storage.state);
    return true;
}

bool PlayerStateManager::WaitForSaves()
{
    Storage& storage = Current();
    if (!storage.writer)
        return true;
    const bool written = storage.writer->Wait();
    // What did not reach the disk is written again by the next save.
    if (!written && storage.state != nullptr)
        storage.state->isDirty = true;
    return written;
}

bool PlayerStateManager::IsSavingBroken()
{
    const Storage& storage = Current();
    return storage.fileIsProtected || (storage.writer && storage.writer->LastOutcome() == false);
}

} // namespace Brindell::Zintar2::SaveSystem
