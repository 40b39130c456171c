// The room loop of play: fetching a room and putting it on the cube, the walk in, one swipe, the verdict
// on an answer, leaving the room (a turn, or the same face for a right nothing) and the star bonuses.
#include "game/play/GameManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/app/AudioManager.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/ReverseControlModifier.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/profile/PlayerStateManager.h"

namespace Brindell::Zintar2::Game
{

using namespace Levels::Modifiers;
using Levels::Generation::RoomDescription;
using Levels::Generation::Token;
using Levels::Generation::TokenExtensions;

// The built-in room does not come from the generator and is put on the cube as number -1. No clock
// runs in it, so the player may take as long as they like.
void GameManager::GenerateFirstRoom()
{
    currentRoomDescription = firstRoom;
    CubeRefreshRoom(firstRoom, -1);
    CubeShowRoom(Internationalization::I18n::Tr("game.firstRoom.text"), false);
    currentTimerType = TimerType::none;
    timeSpent = 0.0f;
    CubeShowTimer(false);
    // This opens the whole chain of tutorials, so auto-play and a retry skip all of them and not
    // just the double tap.
    if (!autoPlayOn && !isRetry)
        DisplayDoubleTapTutorial();
}

// Returns true only when a new room has become the current one. False covers a missing generator,
// a failed room and the end of the level; in a session that last case has already started the
// victory, so the caller must simply stop.
bool GameManager::TryGenerateRoom()
{
    if (!DebugTools::Assert::IsNotNull(roomGenerator.get(),
                                       "GameManager.TryGenerateRoom: no level is set up"))
        return false;
    if (roomGenerator->HasReachEndOfLevel())
    {
        // Listing a level's rooms (the tools) ends here; play goes on to the victory.
        if (inLevelSession)
        {
            if (HasSeenTutorial())
                GenerateLastRoom();
            Victory();
        }
        return false;
    }
    std::shared_ptr<const RoomDescription> room = roomGenerator->NextRoomDescription();
    if (room == nullptr)
    {
        // Broken content has already been logged by the generator: the level stops rather than stall.
        Engine::Log::Error("GameManager.TryGenerateRoom: no room could be generated, the level stops");
        return false;
    }
    currentRoomDescription = std::move(room);
    if (inLevelSession)
    {
        // A message emitted in answer to this event is still in time, because PrepareForNextRoom
        // looks at the roomStart queue after this method has returned.
        OnEnteringRoom.Raise(CurrentRoom());
        if (stepCounter)
            stepCounter->Show();
        // Rooms count from 0 but are handed to the cube from 1: room 0 is passed as 1 and room 4
        // as 5. Until the tutorial has been seen, 0 is passed instead.
        CubeRefreshRoom(currentRoomDescription, HasSeenTutorial() ? CurrentRoom() + 1 : 0);
        CubeShowRoom(std::string(), true);
    }
    // Only a room timer gets its time worked out for each room; under a level timer playTime is
    // left as it is. This comes before ResetTimer, so the clock starts with the new room's time in
    // place.
    if (globalLevelTimerType == TimerType::room)
        for (ITimeModifier* modifier : timeModifiers)
            modifier->InitPlayTimeForRoom(*this, *currentRoomDescription, playTime, playTimeForWidth);
    ResetTimer();
    if (inLevelSession)
        CubeShowTimer(true);
    return true;
}

void GameManager::GenerateLastRoom()
{
    currentRoomDescription = lastRoom;
    CubeRefreshRoom(lastRoom, CurrentRoom());
    currentTimerType = TimerType::none;
    timeSpent = 0.0f;
    CubeShowTimer(false);
    CubeShowRoomNumber();
}

// The chain into a room: fetch it, show its start message if there is one, walk in, then
// OnPlayerInCenter opens it for an answer. If no room comes, the chain ends here and input stays
// closed.
void GameManager::PrepareForNextRoom()
{
    if (!TryGenerateRoom())
        return;
    ContinueAfterMessage(MessageContext::roomStart,
                         [this] { CubeMovePlayerToCenter([this] { OnPlayerInCenter(); }); });
}

void GameManager::ShowStartRoom()
{
    GenerateFirstRoom();
    CubeMovePlayerToCenter([this] { OnPlayerInCenter(); });
}

// The room opens for an answer here and not when it is fetched. Clearing hasUserInput lets an
// expired timer count as an answer again, and the reaction time is measured from this moment, so
// the walk in is not part of it.
void GameManager::OnPlayerInCenter()
{
    canInteract = true;
    hasUserInput = false;
    // Does nothing unless the level runs on a level timer and waiting is a right answer in this
    // room.
    TryStartNothingTimer(std::nullopt, true);
    if (stepCounter)
        stepCounter->Show();
    roomStartTime = Engine::Time::unscaledTime;
    OnRoomEntered.Raise(CurrentRoom());
}

// This closes the path through a door: GotoNextRoom starts the turn, and the next room is fetched
// once the turn has ended.
void GameManager::OnCubeRotationEndCallback()
{
    PrepareForNextRoom();
    OnRotationEnded.Raise();
}

// canInteract falls with the first accepted swipe and rises again in OnPlayerInCenter, so a second
// swipe during the walk or the turn is dropped.
void GameManager::OnSwipeCallback(UI::EventSystems::SwipeDirection _direction)
{
    if (!isInGame || isGameOver || !canInteract)
        return;
    // A nothing-timer left running could answer the same room a second time during the walk.
    StopNothingTimer();
    // The clock goes on filling during the walk, but with this flag set Update no longer turns its
    // expiry into an answer.
    hasUserInput = true;
    // Remapped before anything else uses it, so the walk, the verdict and the reaction all work
    // with the same token.
    const Token token =
        controlRemappingModifier->RemapDirection(TokenExtensions::FromSwipeDirection(_direction));
    MovePlayer(token);
    // The reaction is the moment of the swipe, not the end of the walk; the first room has none.
    if (IsDirectionValid(token) && CurrentRoom() >= 0)
        RecordReaction(static_cast<float>(Engine::Time::unscaledTime - roomStartTime));
}

// The verdict waits for the end of the walk: ApplyAction runs as the callback of the cube's
// movement.
void GameManager::MovePlayer(Token _direction)
{
    OnMovingPlayer.Raise();
    canInteract = false;
    CubeMovePlayer(_direction, playerAnimationModifier->ShouldPlayerRunBackwards(),
                   [this, _direction] { ApplyAction(_direction); });
}

// Adds one sample to the average and counts the strike for a right door. A right nothing has no
// reaction to record, so ApplyAction counts its strike instead.
void GameManager::RecordReaction(float _reaction)
{
    averageReactionTimeData.AggregateWithOther(SaveSystem::AverageReactionTimeData{_reaction, 1});
    bestReactionTimeSeconds = std::min(bestReactionTimeSeconds, _reaction);
    if (SaveSystem::PlayerStateManager::HasPlayerState())
        SaveSystem::PlayerStateManager::PlayerState()->IncreaseUndefeatedStrike();
    HandleBestReactionTimeAchievements(_reaction);
}

// Without a current room every direction is wrong, and so is waiting.
bool GameManager::IsDirectionValid(Token _direction) const
{
    return currentRoomDescription != nullptr && currentRoomDescription->IsValid(_direction);
}

// Swipes arrive here at the end of the walk, and expired timers arrive directly with
// Token::nothing. A wrong answer ends in GameOver; a right one leaves the room and then hands out
// the stars.
void GameManager::ApplyAction(Token _direction)
{
    // The boost ends before the verdict, so that neither a message's second nor whatever follows
    // runs at the raised time scale.
    if (timeBoostMode != TimerBoostMode::None)
        EndBoost();
    SetModifierButtonsInteractable(false);
    if (!IsDirectionValid(_direction))
    {
        // Waiting out the timer is wrong only where a door was right; anything else took a wrong door.
        ShowDeathReason(_direction == Token::nothing ? DEATH_TIME_UP_KEY : DEATH_WRONG_DOOR_KEY);
        GameOver();
        return;
    }
    if (_direction == Token::nothing && SaveSystem::PlayerStateManager::HasPlayerState())
        SaveSystem::PlayerStateManager::PlayerState()->IncreaseUndefeatedStrike();
    CubeShowTimer(false);
    if (CurrentRoom() == -1)
        OnGameStarted.Raise();
    App::AudioManager::PlaySound(App::Sound::Teleport);
    // After a right nothing the next room waits for the end of the frame, so OnRoomValidated still
    // counts with the room just answered.
    GotoNextRoom(_direction);
    OnRoomValidated();
}

void GameManager::GotoNextRoom(Token _direction)
{
    CubeHideText();
    // Raised before the queue is read, so a roomEnd message emitted in answer is shown before the
    // cube moves on.
    OnRoomExited.Raise(CurrentRoom());
    ContinueAfterMessage(MessageContext::roomEnd,
                         [this, _direction]
                         {
                             if (_direction == Token::nothing)
                             {
                                 // The same face takes the next room once this frame is drawn, before
                                 // the next frame's timer can act again.
                                 CubeStay();
                                 // One handle holds the pending step, so an older step is stopped
                                 // rather than left to fetch a second room.
                                 StopRoutine(pendingStep);
                                 pendingStep = RunAtEndOfFrame(
                                     [this]
                                     {
                                         pendingStep = {};
                                         PrepareForNextRoom();
                                     });
                                 return;
                             }
                             // With no timer type Update adds no time, so a level clock also
                             // stands still during the turn. ResetTimer picks the type again with
                             // the next room.
                             currentTimerType = TimerType::none;
                             CubeTurn(_direction);
                         });
}

// Gives each star once, when the number of finished rooms reaches its threshold. With thresholds
// 10, 20 and 30, answering room 9 makes 9 + 1 = 10 rooms and spawns the first star; hasSpawn keeps
// room 10 from spawning it again.
void GameManager::OnRoomValidated()
{
    if (levelDefinition == nullptr || !levelDefinition->HasStars())
        return;
    const std::vector<int> thresholds = starThresholdsModifier->StarThresholds();
    const glm::vec2 origin = starBonusOrigin ? starBonusOrigin() : glm::vec2(0.0f);
    float delay = 0.0f;
    const std::size_t stars = std::min<std::size_t>(thresholds.size(), hasSpawn.size());
    for (std::size_t star = 0; star < stars; ++star)
    {
        if (CurrentRoom() + 1 < thresholds[star] || hasSpawn[star])
            continue;
        hasSpawn[star] = true;
        if (stepCounter)
            stepCounter->SpawnStarBonus(origin, delay);
        OnStarBonusSpawned.Raise(static_cast<int>(star) + 1, delay);
        // Stars earned by the same answer follow one another, at 0, 0.15 and 0.3 seconds.
        delay += 0.15f;
        // Index 2 is the third star. The gold cube counts as reached only if the attempt has used
        // no continue.
        if (star == 2 && stepCounter)
            stepCounter->SetGoldCubeReached(continues == 0);
    }
}

// Plays one random right or wrong answer through OnSwipeCallback, so an automatic swipe passes the
// same checks as the player's.
void GameManager::AutoSwipe(bool _shouldSucceed)
{
    if (currentRoomDescription == nullptr)
        return;
    const std::vector<Token> candidates = _shouldSucceed ? currentRoomDescription->GetSolutionDirections()
                                                         : currentRoomDescription->GetWrongDirections();
    if (candidates.empty())
        return;
    Token token =
        candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The reverse-control twist turns the swipe round again.
    if (levelDefinition != nullptr && levelDefinition->HasModifier<ReverseControlModifier>())
        token = TokenExtensions::ExGetOppositeDirection(token);
    UI::EventSystems::SwipeDirection direction{};
    // A pick that cannot be turned into a swipe sends nothing, and the room is left to its timers.
    if (TokenExtensions::ExTryToSwipeDirection(token, direction))
        OnSwipeCallback(direction);
}

} // namespace Brindell::Zintar2::Game
