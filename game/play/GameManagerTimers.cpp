// The clocks of play: the per-frame timer update and its expiry, the nothing-timer of level timers, the
// double-tap boost, and the timed routines the rest of play waits on.
#include "game/play/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "game/app/SettingsManager.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/AsFarAsPossibleModifier.h"
#include "game/levels/modifiers/EndlessModifier.h"
#include "game/levels/modifiers/NormalLevelModifier.h"
#include "game/levels/modifiers/SurvivalModifier.h"
#include "game/play/cube/StarStepCounter.h"

#include <algorithm>
#include <limits>

namespace Brindell::Zintar2::Game
{

using Levels::Generation::Token;

// While isInGame is false, as during a message, neither the clock nor the play time moves.
void GameManager::Update()
{
    if (!isInGame)
        return;
    if (currentTimerType != TimerType::none)
    {
        // Expiry is acted on one frame after the time runs out. With playTime 2 and timeSpent
        // 1.99, a step of 0.02 gives 2.01, and the next frame takes the other branch and answers.
        if (timeSpent < playTime)
        {
            // An unsynced boost speeds up the engine's time, but this clock must arrive after a
            // fixed real delay, so it counts real time and leaves the speed to playTimeScale.
            const float delta = timeBoostMode == TimerBoostMode::UnsyncedWithPlayTime
                                    ? Engine::Time::unscaledDeltaTime
                                    : Engine::Time::deltaTime;
            timeSpent += delta * playTimeScale;
            CubeFillTimer(timeSpent / playTime);
        }
        else
        {
            CubeFillTimer(1.0f);
            // Expiry is an answer of nothing only if the player has not answered: during the walk
            // after a swipe the clock may run out without effect.
            if (!isGameOver && !hasUserInput)
            {
                canInteract = false;
                ApplyAction(Token::nothing);
            }
        }
    }
    if (stepCounter && levelDefinition != nullptr && levelDefinition->HasStars())
    {
        const std::array<int, 3> steps = StepByStarThresholds();
        stepCounter->UpdateFillamount(CurrentRoom(), ShownRoomCount(), playTime - timeSpent, steps,
                                      HasOneStep());
    }
    // Real seconds, so a boost does not make the level look longer than it was.
    currentLevelPlayTime += Engine::Time::unscaledDeltaTime;
}

std::optional<int> GameManager::ShownRoomCount() const
{
    // Levels that run until the player fails have no room count to show: the as-far-as-possible and
    // survival twists, and the endless one, whose room count is the largest number there is.
    if (levelDefinition == nullptr || roomGenerator == nullptr ||
        levelDefinition->HasModifier<Levels::Modifiers::AsFarAsPossibleModifier>() ||
        levelDefinition->HasModifier<Levels::Modifiers::SurvivalModifier>() ||
        levelDefinition->HasModifier<Levels::Modifiers::EndlessModifier>() ||
        roomGenerator->LevelRoomCount() == std::numeric_limits<int>::max())
        return std::nullopt;
    return roomGenerator->LevelRoomCount();
}

// Once the tutorial has been seen, every room from 0 on gets the level's clock. Before that only
// room 2 does, and the other rooms run without one.
void GameManager::ResetTimer()
{
    if ((HasSeenTutorial() && CurrentRoom() >= 0) || CurrentRoom() == 2)
    {
        currentTimerType = globalLevelTimerType;
        // A level timer goes on across rooms.
        if (globalLevelTimerType == TimerType::room)
        {
            timeSpent = 0.0f;
            CubeFillTimer(0.0f);
        }
    }
    else
    {
        currentTimerType = TimerType::none;
    }
}

// Puts the clock back on without touching timeSpent, so it goes on from where it stood.
void GameManager::StartTimer()
{
    currentTimerType = globalLevelTimerType;
}

// The room's own time, taken at 60 percent of the normal factor, but never under 1.4 seconds: a
// result of 1.0 becomes 1.4 and one of 2.0 stays 2.0.
float GameManager::GetRoomTimeForNothingTimer() const
{
    if (currentRoomDescription == nullptr)
        return 1.4f;
    return std::max(1.4f, currentRoomDescription->GetRoomTime(
                              Levels::Modifiers::NormalLevelModifier::RoomTimeFactor() * 0.6f));
}

// Under a level timer no room runs out of time by itself, so this timer gives the answer of
// nothing where waiting is right. Without a delay it uses GetRoomTimeForNothingTimer.
void GameManager::TryStartNothingTimer(std::optional<float> _delay, bool _scaled)
{
    if (globalLevelTimerType != TimerType::level || !IsDirectionValid(Token::nothing))
        return;
    StopNothingTimer();
    timeAttackNothingTimerStartTime = Engine::Time::unscaledTime;
    const float wait = _delay ? *_delay : GetRoomTimeForNothingTimer();
    timeAttackNothingTimer = RunAfter(wait, _scaled,
                                      [this]
                                      {
                                          // Emptied first, because the routine is already running
                                          // and a later StopNothingTimer must not try to stop it.
                                          timeAttackNothingTimer = {};
                                          canInteract = false;
                                          ApplyAction(Token::nothing);
                                      });
}

void GameManager::StopNothingTimer()
{
    StopRoutine(timeAttackNothingTimer);
}

// Skips the wait in three ways. A room timer rushes to its end, and Update then answers nothing.
// Under a level timer, a room that needs a door costs the wait and opens again; a room where
// nothing is right gets its answer after the short delay.
void GameManager::OnDoubleTapCallback()
{
    if (!HasSeenDoubleTapExplanation() || !App::SettingsManager::IsDoubleTapEnabled() || !isInGame ||
        !canInteract || CurrentRoom() < 0)
        return;
    const bool nothingRight = IsDirectionValid(Token::nothing);
    canInteract = false;
    // Under a level timer the clock's expiry must not answer while the skip runs. Under a room
    // timer that expiry is the answer, so the flag stays false.
    hasUserInput = globalLevelTimerType == TimerType::level;
    if (globalLevelTimerType != TimerType::level)
    {
        BoostTimeScaleForRemainingTimeInRoom();
    }
    else if (!nothingRight)
    {
        // The level clock loses the wait at once, and the room opens again for the swipe it needs.
        const float wait = GetRoomTimeForNothingTimer();
        // With a wait of 1.4 and a skip delay of 0.2, time runs at 7 times its speed. The restore
        // after 1.4 scaled seconds then comes 0.2 real seconds later, with 1.4 seconds gone from
        // the level clock.
        BoostTimeScale(wait / doubleTapSkipDelay, true, wait, true);
    }
    else
    {
        const double elapsed = Engine::Time::unscaledTime - timeAttackNothingTimerStartTime;
        StopNothingTimer();
        if (elapsed < doubleTapSkipDelay)
        {
            playTimeScale = static_cast<float>(elapsed) / doubleTapSkipDelay;
            BoostTimeScale(defaultTimeBoostScale, false, std::nullopt, false);
        }
        // Counted in real time, because the boost just above may have raised the time scale.
        TryStartNothingTimer(doubleTapSkipDelay, false);
    }
}

// Chooses the speed that uses up the rest of the room in the skip delay. With playTime 5,
// timeSpent 2 and a delay of 0.5, it is 3 / 0.5 = 6.
void GameManager::BoostTimeScaleForRemainingTimeInRoom()
{
    playTimeScale = (playTime - timeSpent) / doubleTapSkipDelay;
    BoostTimeScale(defaultTimeBoostScale, false, std::nullopt, false);
}

// Sets the engine's speed and the clock's mode; playTimeScale is the caller's to set beforehand.
// Without _restoreAfter the boost lasts until EndBoost, which ApplyAction calls with the answer.
void GameManager::BoostTimeScale(float _timeScale, bool _syncWithPlayTime, std::optional<float> _restoreAfter,
                                 bool _restoreInteractionAfter)
{
    timeBoostMode =
        _syncWithPlayTime ? TimerBoostMode::SyncedWithPlayTime : TimerBoostMode::UnsyncedWithPlayTime;
    Engine::Time::timeScale = _timeScale;
    if (!_restoreAfter)
        return;
    StopRoutine(boostRestore);
    boostRestore = RunAfter(*_restoreAfter, true,
                            [this, _restoreInteractionAfter]
                            {
                                // Emptied before EndBoost, which would otherwise stop the very
                                // routine it is called from.
                                boostRestore = {};
                                EndBoost();
                                if (_restoreInteractionAfter)
                                {
                                    hasUserInput = false;
                                    canInteract = true;
                                }
                            });
}

void GameManager::EndBoost()
{
    // An answer, a death or a victory ends the boost; its pending restore must not reopen input later.
    StopRoutine(boostRestore);
    playTimeScale = 1.0f;
    timeBoostMode = TimerBoostMode::None;
    Engine::Time::timeScale = 1.0f;
}

// ---- Timed routines ----

Engine::Routine GameManager::WaitThen(float _seconds, bool _scaled, std::function<void()> _action)
{
    // The action is a by-value parameter, so it lives in the coroutine's frame for the whole wait;
    // a reference could dangle by the time it is called.
    if (_scaled)
        co_await Engine::WaitForSeconds(_seconds);
    else
        co_await Engine::WaitForSecondsRealtime(_seconds);
    _action();
}

Engine::Routine GameManager::EndOfFrameThen(std::function<void()> _action)
{
    co_await Engine::EndOfFrame();
    _action();
}

// The action runs only if the manager is active and enabled now. Otherwise the error is logged and
// an empty handle comes back, which StopRoutine accepts.
Engine::RoutineHandle GameManager::RunAfter(float _seconds, bool _scaled, std::function<void()> _action)
{
    if (!IsActiveAndEnabled())
    {
        Engine::Log::Error("GameManager: a timed step cannot run without a live scene object");
        return {};
    }
    return StartCoroutine(WaitThen(_seconds, _scaled, std::move(_action)));
}

Engine::RoutineHandle GameManager::RunAtEndOfFrame(std::function<void()> _action)
{
    if (!IsActiveAndEnabled())
    {
        Engine::Log::Error(
            "GameManager: a step at the end of the frame cannot run without a live scene object");
        return {};
    }
    return StartCoroutine(EndOfFrameThen(std::move(_action)));
}

// Takes the handle by reference and always empties it, so stopping twice does no harm. On an
// inactive manager the handle is just forgotten.
void GameManager::StopRoutine(Engine::RoutineHandle& _handle)
{
    if (!_handle.IsEmpty() && IsActiveAndEnabled())
        StopCoroutine(_handle);
    _handle = {};
}

// There is one slot for a pending step, so a new step replaces one still waiting.
void GameManager::StartPendingStep(float _seconds, std::function<void()> _action)
{
    StopRoutine(pendingStep);
    pendingStep = RunAfter(_seconds, true,
                           [this, action = std::move(_action)]
                           {
                               // Emptied before the action, which may itself start the next step;
                               // clearing afterwards would lose that step's handle.
                               pendingStep = {};
                               action();
                           });
}

} // namespace Brindell::Zintar2::Game
