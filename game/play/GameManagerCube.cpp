// What play asks of the cube view and the star bar. Without a cube (a headless run) nothing is drawn,
// and walks, turns and rewinds end after the time they would take, so the room loop keeps its rhythm.
#include "game/play/GameManager.h"

#include "game/play/cube/GameCube.h"
#include "game/play/cube/StarStepCounter.h"

namespace Brindell::Zintar2::Game
{

using Levels::Generation::RoomDescription;
using Levels::Generation::Token;

// Passes the play loop's requests on to an optional cube and replaces the ones that take time with
// a pending step when there is none. Walks and rewinds report their end through the callback they
// are given, while turns report through OnCubeRotationEndCallback in both modes. SetCube drops the
// rotation subscription from the old cube before it replaces the pointer, and CubeReset makes the
// new one, so it must run before the first turn on a new cube.
void GameManager::SetCube(GameCube* _cube)
{
    if (cube && cube->GetCubeController() != nullptr)
        cube->GetCubeController()->OnRotationEnded.Unsubscribe(rotationSubscription);
    rotationSubscription = 0;
    cube = _cube;
}

void GameManager::SetStepCounter(StarStepCounter* _stepCounter)
{
    stepCounter = _stepCounter;
}

void GameManager::CubeSetUp()
{
    if (!cube)
        return;
    // Rooms are initialised first and then all hidden; CubeShowRoom later reveals the one in play.
    cube->InitializeAllRooms(tokenColorModifier, portalModifier);
    cube->HideText(false);
    cube->HideAllRoom();
    cube->ShowPlayer();
}

void GameManager::CubeReset()
{
    // Stands before the cube test, so the star bar is hidden in a run without a cube too.
    if (stepCounter)
        stepCounter->Hide(true, 0.25f, 0.25f);
    if (!cube)
        return;
    // Subscribed exactly once, however many attempts the cube serves.
    if (CubeController* controller = cube->GetCubeController())
    {
        // Without dropping the earlier handle, a second attempt on the same cube would add another
        // handler and one turn would call back twice.
        controller->OnRotationEnded.Unsubscribe(rotationSubscription);
        rotationSubscription = controller->OnRotationEnded.Subscribe([this] { OnCubeRotationEndCallback(); });
    }
    cube->ResetPlayerPosition();
    cube->ClearText();
}

void GameManager::CubeRefreshRoom(const std::shared_ptr<const RoomDescription>& _room, int _roomNumber)
{
    if (cube)
        cube->RefreshRoom(ruleModifier, tokenColorModifier, portalModifier, _room, _roomNumber);
}

void GameManager::CubeShowRoom(const std::string& _overrideText, bool _withNumber)
{
    if (!cube)
        return;
    cube->ShowText(_overrideText);
    cube->ShowRoom();
    if (_withNumber)
        cube->ShowRoomNumber();
}

void GameManager::CubeShowRoomNumber()
{
    if (cube)
        cube->ShowRoomNumber();
}

void GameManager::CubeHideText()
{
    if (cube)
        cube->HideText(false);
}

void GameManager::CubeFillTimer(float _percent)
{
    if (!cube)
        return;
    // The fill follows the percentage but the frame's width follows playTimeForWidth: a value of 2
    // gives a width of 1.5.
    cube->FillTimer(_percent);
    if (RoundedSquare* frame = cube->Timer())
        frame->SetWidth(playTimeForWidth * 0.75f);
}

void GameManager::CubeShowTimer(bool _visible)
{
    if (!cube)
        return;
    if (_visible)
        cube->ShowTimer();
    else
        cube->HideTimer();
}

void GameManager::CubeMovePlayer(Token _direction, bool _runBackwards, std::function<void()> _onEnded)
{
    if (!cube)
    {
        StartPendingStep(HEADLESS_WALK_SECONDS, std::move(_onEnded));
        return;
    }
    // The player is hidden before the caller's callback runs, so whatever that starts finds it out
    // of sight. The lambda reads the cube member when the walk ends, so a cube must still be
    // attached then.
    cube->MovePlayer(
        _direction,
        [this, onEnded = std::move(_onEnded)]
        {
            cube->HidePlayer();
            onEnded();
        },
        true, false, _runBackwards, 0.0f);
}

void GameManager::CubeMovePlayerToCenter(std::function<void()> _onEnded)
{
    if (!cube)
    {
        StartPendingStep(HEADLESS_WALK_SECONDS, std::move(_onEnded));
        return;
    }
    // Undoes the hiding at the end of CubeMovePlayer; otherwise the walk to the centre would not
    // be seen.
    cube->ShowPlayer();
    cube->MovePlayerToCenter(playerAnimationModifier, std::move(_onEnded));
}

void GameManager::CubeStay()
{
    if (!cube)
        return;
    // No rotation starts here and no callback is taken, so the caller has to go on by itself.
    cube->ChangeRoomIndexPosition(Token::nothing);
    cube->HidePreviousRoom(0.0f);
}

void GameManager::CubeTurn(Token _direction)
{
    // A cube without a controller cannot turn, so it takes the timed path as well.
    if (!cube || cube->GetCubeController() == nullptr)
    {
        StartPendingStep(HEADLESS_TURN_SECONDS, [this] { OnCubeRotationEndCallback(); });
        return;
    }
    // No callback is passed: the end of the turn arrives through the subscription made in
    // CubeReset.
    cube->GetCubeController()->Rotate(_direction, CubeController::DEFAULT_ANIMATION_DURATION, 0.15f);
    cube->ChangeRoomIndexPosition(_direction);
    cube->HidePreviousRoom(0.25f);
}

void GameManager::CubeRewind(std::function<void()> _onEnded)
{
    if (!cube)
    {
        StartPendingStep(HEADLESS_REWIND_SECONDS, std::move(_onEnded));
        return;
    }
    cube->Rewind(playerAnimationModifier, std::move(_onEnded));
}

void GameManager::CubeKillPlayer()
{
    if (!cube)
        return;
    // The solutions stay up until CubeHideSolutions, which Continue calls.
    cube->KillPlayer();
    cube->ShowSolutions();
}

void GameManager::CubeHideSolutions()
{
    if (cube)
        cube->HideSolution();
}

} // namespace Brindell::Zintar2::Game
