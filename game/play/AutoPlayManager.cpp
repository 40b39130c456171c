// The auto-player answers through the play manager's own swipe, so it plays exactly as a player would.
#include "game/play/AutoPlayManager.h"

#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/modifiers/IStarThresholdsModifier.h"
#include "game/play/GameManager.h"
#include "game/play/results/GameOverManager.h"

#include "engine/ui/CanvasGroup.h"

namespace Brindell::Zintar2::Game
{

void AutoPlayManager::Awake()
{
    levelSubscription = gameManager.OnLevelDefinitionUpdated.Subscribe(
        [this](const Definitions::LevelDefinition& _level,
               Levels::Modifiers::IStarThresholdsModifier& _thresholds)
        { OnLevelDefinitionUpdatedCallback(_level, _thresholds); });
    roomSubscription =
        gameManager.OnRoomEntered.Subscribe([this](int _room) { OnRoomEnteredCallback(_room); });
    continueSubscription = gameManager.OnShowContinueRequested.Subscribe(
        [this](int _room) { OnContinueOfferedCallback(_room); });
    // A room appears as soon as it is drawn on the cube, before the character reaches its centre.
    appearanceSubscription =
        gameManager.OnEnteringRoom.Subscribe([this](int) { roomAppearedAt = Engine::Time::time; });
    gameManager.autoPlayOn = debugShortcutEnabled;
}

void AutoPlayManager::OnDestroy()
{
    gameManager.OnLevelDefinitionUpdated.Unsubscribe(levelSubscription);
    gameManager.OnRoomEntered.Unsubscribe(roomSubscription);
    gameManager.OnEnteringRoom.Unsubscribe(appearanceSubscription);
    gameManager.OnShowContinueRequested.Unsubscribe(continueSubscription);
}

void AutoPlayManager::OnLevelDefinitionUpdatedCallback(
    const Definitions::LevelDefinition& _level, Levels::Modifiers::IStarThresholdsModifier& _thresholds)
{
    gameManager.autoPlayOn = debugShortcutEnabled;
    if (!debugShortcutEnabled)
        return;
    lastRoom = 0;
    if (!_level.HasStars())
        return;
    const int automaticContinueMaxLevel =
        GameManager::SettingsInt(Settings::RemoteParameters::AutomaticContinueMaxLevel, 0);
    // Early classic levels continue after every death: answering wrong there would never end the level.
    if (automaticContinueMaxLevel < GameManager::GlobalOrderOf(_level) ||
        GameManager::TrackGameIdOf(_level) != "ClassicTrack")
    {
        const std::vector<int> thresholds = _thresholds.StarThresholds();
        if (!thresholds.empty())
            lastRoom = thresholds.front();
    }
}

void AutoPlayManager::OnRoomEnteredCallback(int _room)
{
    if (!debugShortcutEnabled || !IsActiveAndEnabled())
        return;
    StartCoroutine(AnswerWhenOpen(_room));
}

void AutoPlayManager::OnContinueOfferedCallback(int _room)
{
    if (!debugShortcutEnabled || !IsActiveAndEnabled() || lastRoom == 0 || _room < lastRoom)
        return;
    StartCoroutine(DeclineWhenPossible());
}

Engine::Routine AutoPlayManager::DeclineWhenPossible()
{
    co_await Engine::EndOfFrame();
    // The offer's "no thanks" takes a press only once it has faded in.
    Engine::WaitUntil ready(
        [this]
        {
            const GameOverManager* screen = gameManager.GameOverScreen();
            return screen == nullptr || !screen->IsOffering() ||
                   (screen->noThanksButton != nullptr && screen->noThanksButton->interactable);
        });
    co_await ready;
    if (GameOverManager* screen = gameManager.GameOverScreen(); screen != nullptr && screen->IsOffering())
        screen->OnNoThanksButtonClicked();
}

Engine::Routine AutoPlayManager::AnswerWhenOpen(int _room)
{
    co_await Engine::EndOfFrame();
    const int shown = gameManager.CurrentRoom();
    // Each wait is a named local: a lambda's temporary held across a suspension makes the coroutine's
    // frame a type without linkage, which a build that joins sources warns about.
    Engine::WaitUntil interactive([this] { return gameManager.canInteract; });
    co_await interactive;
    if (reactionDelay > 0.0f)
    {
        Engine::WaitUntil reacted([this] { return Engine::Time::time - roomAppearedAt >= reactionDelay; });
        co_await reacted;
        // A room left meanwhile (its timer ran out) is no longer this answer's to give.
        if (gameManager.CurrentRoom() != shown || !gameManager.canInteract)
            co_return;
    }
    gameManager.AutoSwipe(lastRoom == 0 || _room < lastRoom);
}

} // namespace Brindell::Zintar2::Game
