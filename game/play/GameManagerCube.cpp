// What play asks of the cube view. Without a cube (a headless run) nothing is drawn, and walks, turns and
// rewinds end after the time they would take, so the room loop keeps its rhythm.
#include "game/play/GameManager.h"

namespace Brindell::Zintar2::Game
{

using Levels::Generation::RoomDescription;
using Levels::Generation::Token;

void GameManager::CubeRefreshRoom(const RoomDescription&, int, const std::string&) {}

void GameManager::CubeFillTimer(float) {}

void GameManager::CubeShowTimer(bool) {}

void GameManager::CubeMovePlayer(Token, bool, std::function<void()> _onEnded)
{
    StartPendingStep(HEADLESS_WALK_SECONDS, std::move(_onEnded));
}

void GameManager::CubeMovePlayerToCenter(std::function<void()> _onEnded)
{
    StartPendingStep(HEADLESS_WALK_SECONDS, std::move(_onEnded));
}

void GameManager::CubeTurn(Token)
{
    StartPendingStep(HEADLESS_TURN_SECONDS, [this] { OnCubeRotationEndCallback(); });
}

void GameManager::CubeRewind(std::function<void()> _onEnded)
{
    StartPendingStep(HEADLESS_REWIND_SECONDS, std::move(_onEnded));
}

void GameManager::CubeKillPlayer() {}

void GameManager::CubeShowSolutions(bool) {}

} // namespace Brindell::Zintar2::Game
