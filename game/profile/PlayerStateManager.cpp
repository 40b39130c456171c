// The one profile of the run.
#include "game/profile/PlayerStateManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"

namespace Brindell::Zintar2::SaveSystem
{
namespace
{
std::unique_ptr<SaveSystem::PlayerState>& Current()
{
    static std::unique_ptr<SaveSystem::PlayerState> state;
    return state;
}
} // namespace

SaveSystem::PlayerState* PlayerStateManager::PlayerState()
{
    SaveSystem::PlayerState* state = Current().get();
    Brindell::DebugTools::Assert::IsNotNull(state, "PlayerState should not be null here");
    return state;
}

void PlayerStateManager::SetPlayerState(std::unique_ptr<SaveSystem::PlayerState> _state)
{
    Current() = std::move(_state);
}

} // namespace Brindell::Zintar2::SaveSystem
