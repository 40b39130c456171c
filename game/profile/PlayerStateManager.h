// The owner of the player profile for the whole run. Loading and saving the profile file join it later;
// for now the profile is handed in by whoever creates it.
#pragma once

#include "game/profile/PlayerState.h"

#include <memory>

namespace Brindell::Zintar2::SaveSystem
{

class PlayerStateManager
{
  public:
    PlayerStateManager() = delete;

    // The profile of the run; absent (and logged) when none is loaded.
    static SaveSystem::PlayerState* PlayerState();
    static void SetPlayerState(std::unique_ptr<SaveSystem::PlayerState> _state);
};

} // namespace Brindell::Zintar2::SaveSystem
