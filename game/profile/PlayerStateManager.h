// The owner of the one live player profile: loads it at start-up (or starts a new one), writes it every
// 10 seconds of real time when it changed, and when the application pauses or quits. The profile is
// turned into bytes on the calling thread and written on a worker thread, so that no frame waits for the
// disk; each write first keeps the previous good file as "playerState.bin.bak". A profile file that
// cannot be read is kept aside, never overwritten, and the game goes on with the last good copy (at most
// one save's progress lost), or with a new profile when there is none.
#pragma once

#include "game/profile/PlayerState.h"

#include <memory>

namespace Brindell::Zintar2::SaveSystem
{

class PlayerStateManager
{
  public:
    PlayerStateManager() = delete;

    static constexpr float SAVE_PERIOD_SECONDS = 10.0f;
    // Appended to an unreadable profile file's name when it is kept aside.
    static constexpr std::string_view BROKEN_FILE_SUFFIX = ".corrupt";
    static constexpr std::string_view RESTORED_FROM_BACKUP =
        "Zintar 2 => The profile was restored from its last good copy.";

    // What the last load found.
    enum class LoadOutcome
    {
        // The profile file, as it was saved.
        Loaded,
        // No file yet: the first run.
        Created,
        // The file was damaged or missing: its last good copy took its place.
        Restored,
        // The file and its copy were damaged or missing: a new profile started.
        Reset,
        // The file or its copy could not be read (no permission, a disk error): both are left as they
        // are, and nothing is saved this run.
        Unreadable,
    };

    // The profile of the run; null (and logged) when none is loaded.
    static SaveSystem::PlayerState* PlayerState();
    static bool HasPlayerState();
    // Makes _state the live profile, as it is (tests and tools).
    static void SetPlayerState(std::unique_ptr<SaveSystem::PlayerState> _state);

    // Start-up, once the first scene exists: removes the temporary files of writes cut short by an
    // earlier run, loads the profile, starts the periodic save and saves on pause and quit of the
    // current application.
    static void Init();
    // Stops the periodic save and the pause and quit saves and waits for the last write to end (the live
    // profile stays).
    static void Shutdown();
    // Loads the profile from its file, or a new one with forceNew (the developer reset); writes at once
    // a profile that was created.
    static void InitializePlayerState(bool _forceNew);
    // The profile in the file; when the file is missing or damaged (it is then first renamed aside),
    // the profile of the backup; a new one (isNew) when neither can be read. A file that cannot be read
    // at all (no permission, a disk error) is no damage: nothing is moved and saving is refused.
    static std::unique_ptr<SaveSystem::PlayerState> LoadFromFileOrCreateNew(bool& _isNew);
    // Whether the live profile came from the backup at the last load (it is written to the file at once).
    static bool WasRestoredFromBackup();
    static LoadOutcome LastLoad();
    // How many loads ran: a screen that tells the player about one tells it once.
    static int LoadCount();
    // True after a load that could not read the profile's files; saving is refused for the run.
    static bool IsProfileUnreadable();
    // A new profile with the collectibles and levels unlocked at start.
    static std::unique_ptr<SaveSystem::PlayerState> CreateNewPlayerState();
    // Hands the live profile to the writer when forced, dirty, or when the last write failed; false when
    // there is no profile or writing is refused (an unreadable file that could not be moved aside). The
    // profile is clean once handed over; a write that fails makes it dirty again.
    static bool Save(bool _force);
    // Blocks until every save handed over is on disk or failed; true when the last write succeeded. A
    // failure leaves the live profile dirty.
    static bool WaitForSaves();
    // True while the player's progress is not reaching the disk: the last write failed, or writing is
    // refused. The game says so on screen.
    static bool IsSavingBroken();
};

} // namespace Brindell::Zintar2::SaveSystem
