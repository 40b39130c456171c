// The owner of the one live player profile: loads it at start-up (or starts a new one), writes it every
// 10 seconds of real time when it changed, and when the application pauses or quits. A profile file
// that cannot be read is kept aside, never overwritten, and the game goes on with a new profile.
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

    // The profile of the run; null (and logged) when none is loaded.
    static SaveSystem::PlayerState* PlayerState();
    static bool HasPlayerState();
    // Makes _state the live profile, as it is (tests and tools).
    static void SetPlayerState(std::unique_ptr<SaveSystem::PlayerState> _state);

    // Start-up, once the first scene exists: loads the profile, starts the periodic save and saves on
    // pause and quit of the current application.
    static void Init();
    // Stops the periodic save and the pause and quit saves (the live profile stays).
    static void Shutdown();
    // Loads the profile from its file, or a new one with forceNew (the developer reset); writes at once
    // a profile that was created.
    static void InitializePlayerState(bool _forceNew);
    // The profile in the file, or a new one (isNew) when there is none or it cannot be read; an
    // unreadable file is first renamed aside.
    static std::unique_ptr<SaveSystem::PlayerState> LoadFromFileOrCreateNew(bool& _isNew);
    // A new profile with the collectibles and levels unlocked at start.
    static std::unique_ptr<SaveSystem::PlayerState> CreateNewPlayerState();
    // Writes the live profile when forced or dirty; true when it is on disk afterwards. A failed write
    // keeps the profile dirty, so that the next save tries again.
    static bool Save(bool _force);
};

} // namespace Brindell::Zintar2::SaveSystem
