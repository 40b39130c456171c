/*
 * Turns what happens in play into a sequence of menu steps, each started by the end of the one
 * before. A level's reward stores a continuation, the reward screen's end event runs it, and it
 * leads through an optional unlock popup to the end-of-level buttons. A press on one of those goes
 * through QueueButtonJob, whose pendingJob flag is shared by all three, and then through nested
 * menu callbacks that keep input blocked until the last one. Init must come first; it may be
 * called again, since it drops the earlier subscriptions.
 */
#include "game/frontend/results/EndOfLevelFlow.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tweens.h"
#include "game/app/RootManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/play/GameManager.h"
#include "game/play/results/GameOverManager.h"
#include "game/play/tutorial/TutorialManager.h"

namespace Brindell::Zintar2::FrontEnd
{

using Tutorial::TutorialManager;
using Tutorial::TutorialPhase;

namespace
{
// The undoing of a subscription to an event of _owner; it does nothing once _owner is destroyed (the
// scene may destroy the play manager or the diamonds screen before this flow).
template <class Owner, class EventType, class Handler>
std::function<void()> Listen(Owner* _owner, EventType& _event, Handler&& _handler)
{
    // The handlers passed in hold a bare pointer to the flow, so each undoing returned here has to
    // run before the flow is gone; OnDestroy sees to that.
    const Engine::SubscriptionId id = _event.Subscribe(std::forward<Handler>(_handler));
    return [owner = Engine::ObjectRef<Owner>(_owner), &_event, id]
    {
        // The event is a member of the owner, so the captured reference is only good while the
        // owner lives; the test has to come before the event is touched.
        if (owner)
            _event.Unsubscribe(id);
    };
}

// A daily level that lost its date cannot be placed in its carousel again.
bool IsDatelessDailyLevel(const Definitions::LevelDefinition* _level)
{
    // The cast gives null both for a null level and for a level of another kind, so either answers
    // false and callers need no null check.
    const auto* recurrent = dynamic_cast<const Definitions::RecurrentLevelDefinition*>(_level);
    return recurrent != nullptr && !recurrent->GenerationDate().has_value();
}
} // namespace

void EndOfLevelFlow::Init(Game::GameManager* _gameManager, MoneyManager* _moneyManager,
                          IEndOfLevelMenu* _menu, DailyRewardManager* _dailyRewardManager)
{
    // Runs while the old pointers are still in place. Without it a second Init would leave each
    // handler subscribed twice, and one victory would be answered two times.
    Unsubscribe();
    gameManager = _gameManager;
    moneyManager = _moneyManager;
    menu = _menu;
    dailyRewardManager = _dailyRewardManager;
    // Each source may be null; its events are then not listened to and the others still work.
    if (gameManager != nullptr)
    {
        Game::GameManager& play = *gameManager;
        unsubscribers.push_back(Listen(gameManager, play.OnGameStarted, [this] { OnGameStartedCallback(); }));
        unsubscribers.push_back(
            Listen(gameManager, play.OnContinueShown, [this] { OnContinueShownCallback(); }));
        unsubscribers.push_back(Listen(gameManager, play.OnGameOver, [this] { OnGameOverCallback(); }));
        unsubscribers.push_back(
            Listen(gameManager, play.OnVictoryStarted, [this] { OnVictoryStartedCallback(); }));
        unsubscribers.push_back(Listen(gameManager, play.OnVictoryEnded,
                                       [this](bool _other) { OnVictoryEndedCallback(_other); }));
        unsubscribers.push_back(Listen(gameManager, play.OnDiamondsRequested,
                                       [this](int _diamonds, CommitType _type)
                                       { OnDiamondsNeededCallback(_diamonds, _type); }));
        unsubscribers.push_back(Listen(gameManager, play.OnGotoIt,
                                       [this](const Definitions::TrackDefinition& _track, int _index)
                                       { OnGotoItButtonCallback(_track, _index); }));
        unsubscribers.push_back(Listen(gameManager, play.OnThemeRequested,
                                       [this](const Definitions::ThemeDefinition& _theme)
                                       {
                                           if (menu != nullptr)
                                               menu->UpdateTheme(_theme);
                                       }));
        unsubscribers.push_back(Listen(gameManager, play.OnVictoryBackgroundShown,
                                       [this]
                                       {
                                           if (menu != nullptr)
                                               menu->OnVictoryBackgroundShown();
                                       }));
        unsubscribers.push_back(Listen(gameManager, play.OnVictoryBackgroundHidden,
                                       [this]
                                       {
                                           if (menu != nullptr)
                                               menu->OnVictoryBackgroundHidden();
                                       }));
        // A level starting again takes the end-of-level buttons away.
        unsubscribers.push_back(
            Listen(gameManager, play.OnGameInitialized, [this] { buttonsOffered = false; }));
        // Coming back to a lost level from the collections puts the game-over look back.
        if (Game::GameOverManager* screen = play.GameOverScreen(); screen != nullptr)
        {
            // This is a plain callback field, not an event, so it holds one handler and Listen
            // cannot undo it.
            screen->applyGameOverVisuals = [this] { ApplyGameOverVisuals(); };
            // The callback captures this flow, so it must be emptied along with the subscriptions,
            // or the screen could call into a destroyed flow.
            unsubscribers.push_back(
                [screen = Engine::ObjectRef<Game::GameOverManager>(screen)]
                {
                    if (screen)
                        screen->applyGameOverVisuals = nullptr;
                });
        }
    }
    if (moneyManager != nullptr)
        unsubscribers.push_back(Listen(moneyManager, moneyManager->OnDiamondsEnded,
                                       [this](CommitType _type) { OnDiamondEndedCallback(_type); }));
    // The daily gift and the play manager share one handler, so their grants take turns on the
    // same reward screen.
    if (dailyRewardManager != nullptr)
        unsubscribers.push_back(Listen(dailyRewardManager, dailyRewardManager->OnDiamondsDrawn,
                                       [this](int _diamonds, CommitType _type)
                                       { OnDiamondsNeededCallback(_diamonds, _type); }));
}

void EndOfLevelFlow::Unsubscribe()
{
    for (const auto& unsubscribe : unsubscribers)
        unsubscribe();
    // Emptied after running, so that OnDestroy after an earlier Unsubscribe does not undo the same
    // subscriptions again.
    unsubscribers.clear();
}

void EndOfLevelFlow::OnDestroy()
{
    Unsubscribe();
}

// ---- Events of play ----

void EndOfLevelFlow::OnGameStartedCallback()
{
    if (menu != nullptr)
        menu->HideAllLabels();
}

void EndOfLevelFlow::OnContinueShownCallback()
{
    if (menu != nullptr)
        menu->HideAllLabels();
}

void EndOfLevelFlow::OnGameOverCallback()
{
    ApplyGameOverVisuals();
}

// Reached from the game-over event and again from the game-over screen through
// applyGameOverVisuals, so it must stay repeatable: it sets states and moves nothing by an offset.
void EndOfLevelFlow::ApplyGameOverVisuals()
{
    if (TutorialManager::Phase() == TutorialPhase::PostTutorialLevel)
        UIElementsVisibilityManager::SetVisibilityFlag(UIElements::RetryButton, true);
    // Recorded before the null check, so AreButtonsOffered answers the same with or without a
    // menu.
    buttonsOffered = true;
    if (menu == nullptr)
        return;
    menu->ShowGameOverButtons();
    menu->HideAllLabels();
    menu->ChangeVeil(VeilKind::GameOver);
}

void EndOfLevelFlow::OnVictoryStartedCallback()
{
    if (menu == nullptr)
        return;
    menu->ChangeVeil(VeilKind::Victory);
    menu->HideAllLabels();
    // A relative move of +3, which the continuation in OnVictoryEndedCallback takes back with -3.
    // The two must stay equal and opposite, or the target drifts with each victory.
    menu->MoveLookAtTarget(LOOK_AT_MOVE);
}

void EndOfLevelFlow::OnVictoryEndedCallback(bool _isUnlockingOtherTrackLevel)
{
    // The tutorial's own victory is the tutorial's to handle.
    if (!TutorialManager::HasSeenTutorial())
        return;
    // The common end of both paths: called directly, or handed to the unlock popup when a level on
    // another track opens.
    auto continuation = [this]
    {
        if (menu != nullptr)
            menu->MoveLookAtTarget(-LOOK_AT_MOVE);
        // The buttons follow 0.25 s after the target starts back. The link ties the delayed call
        // to this component, since it captures a bare pointer to it.
        Engine::Tweens::DelayedCall(
            BUTTONS_DELAY, [this] { ShowEndOfLevelButtons(); }, true)
            .SetLink(this);
    };
    if (_isUnlockingOtherTrackLevel && gameManager != nullptr)
        gameManager->ShowUnlockPopup(continuation);
    else
        continuation();
}

void EndOfLevelFlow::ShowEndOfLevelButtons()
{
    buttonsOffered = true;
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::MoneyCounter | UIElements::PerformanceBar,
                                                   true);
    if (menu == nullptr)
        return;
    menu->ShowGameOverButtons();
    menu->ShowHomeCounter();
    // The main button leads to the next level, so on the last level of a track it is not shown.
    if (menu->HasNextLevel())
        menu->ShowMainButton();
    if (TutorialManager::Phase() == TutorialPhase::PostTutorialLevel)
    {
        // Comes after ShowGameOverButtons so that hiding has the last word. A lost level in this
        // phase does the opposite and makes the retry button visible.
        menu->HideRetryButton();
        TutorialManager::ShowNextLevelAssistance();
    }
}

// ---- Rewards ----

void EndOfLevelFlow::OnDiamondsNeededCallback(int _diamonds, CommitType _commitType)
{
    if (moneyManager == nullptr)
    {
        // Without the reward screen nothing can be shown: the level's end goes on at once.
        Engine::Log::Error("EndOfLevelFlow.OnDiamondsNeededCallback: no diamonds screen");
        // Only a level's reward has something waiting for it. A daily or purchase grant ends here
        // with the log line.
        if (_commitType == CommitType::Level)
            OnVictoryEndedCallback(gameManager != nullptr && gameManager->WillUnlockOtherTrackLevel());
        return;
    }
    // An unknown type is dropped before the running grant is touched, so it cannot cut that grant
    // short.
    if (_commitType != CommitType::Level && _commitType != CommitType::Daily &&
        _commitType != CommitType::Purchase)
        return;
    // The grant on screen ends (and its continuation runs) before this one takes its place.
    moneyManager->CommitRunningGrant();
    // The continuation may only be stored now: ending the running grant can raise OnDiamondsEnded,
    // whose handler takes whatever is stored. Set earlier, the new level's continuation would be
    // used up by the old grant.
    if (_commitType == CommitType::Level)
    {
        afterDiamondsCallback = [this](bool _other) { OnVictoryEndedCallback(_other); };
        const Definitions::LevelDefinition* level =
            gameManager != nullptr ? gameManager->LevelDefinition() : nullptr;
        // With no current level the id is set to empty, so the id of an earlier level is not
        // carried into this grant.
        moneyManager->levelId = level != nullptr ? level->GameId() : std::string();
    }
    else
        afterDiamondsCallback = nullptr;
    moneyManager->commitType = _commitType;
    moneyManager->Show(_diamonds, 1.0f, false);
}

void EndOfLevelFlow::OnDiamondEndedCallback(CommitType _commitType)
{
    // Taken out before it is called, so it runs at most once, and a grant requested from inside it
    // can store its own continuation without losing it.
    std::function<void(bool)> callback = std::exchange(afterDiamondsCallback, nullptr);
    if (callback)
        callback(_commitType == CommitType::Level && gameManager != nullptr &&
                 gameManager->WillUnlockOtherTrackLevel());
}

// ---- The end-of-level buttons ----

void EndOfLevelFlow::QueueButtonJob(const char* _button, std::function<void()> _job)
{
    // One flag serves all three buttons: Next pressed while Back still waits is dropped too, not
    // queued behind it.
    if (pendingJob)
    {
        Engine::Log::Info(std::string("EndOfLevelFlow: ") + _button +
                          " pressed again before its job ran; ignored");
        return;
    }
    pendingJob = true;
    // Withdrawn at the press, not when the job runs, so the buttons count as gone during the wait.
    buttonsOffered = false;
    App::RootManager::MainThreadDispatcher().AddJob(
        [this, life = Engine::ObjectRef<EndOfLevelFlow>(this), job = std::move(_job)]
        {
            // The queue can outlive this component, so the reference is tested before any member
            // is used, pendingJob included.
            if (!life)
                return;
            // Cleared before the job starts, so a job may queue another. From here on the flag no
            // longer holds presses back; Back and Next block input for their chains instead.
            pendingJob = false;
            job();
        });
}

void EndOfLevelFlow::OnBackInGameButtonCallback()
{
    // Done at the press itself, outside the job, so play already counts as left while the job
    // waits.
    if (gameManager != nullptr)
        gameManager->isInGame = false;
    QueueButtonJob("Back",
                   [this]
                   {
                       if (menu == nullptr)
                           return;
                       // Released only in the innermost callback, after the section change, the
                       // gold cube and the unlock. A step that did not call back would leave input
                       // blocked. The later steps use menu without testing it, so it must live
                       // until the chain ends.
                       menu->SetInputBlocked(true);
                       UIElementsVisibilityManager::SetVisibilityFlag(UIElements::All, true);
                       menu->GoToLevelSection(
                           [this] {
                               // Back unlocks the next level without moving to it: the selection
                               // stays on the level just played, unlike the chain in
                               // MoveAndUnlockNextLevel.
                               menu->SetCubeToGold(
                                   [this]
                                   { menu->UnlockNextLevel([this] { menu->SetInputBlocked(false); }); });
                           });
                   });
}

void EndOfLevelFlow::OnNextButtonCallback()
{
    TutorialManager::HideNextLevelAssistance();
    if (gameManager != nullptr)
        gameManager->isInGame = false;
    QueueButtonJob("Next",
                   [this]
                   {
                       if (menu == nullptr)
                           return;
                       menu->SetInputBlocked(true);
                       // The selection is moved only once the level section has been reached, as
                       // the move acts on its carousel.
                       menu->GoToLevelSection([this] { MoveAndUnlockNextLevel(); });
                   });
}

void EndOfLevelFlow::MoveAndUnlockNextLevel()
{
    if (menu == nullptr)
        return;
    const Definitions::LevelDefinition* selected = menu->SelectedLevel();
    // A missing selection counts as unlocking nothing, which sends it to the plain ending below.
    const bool unlocksNext = selected != nullptr && selected->IsUnlockingNextLevelInTrack();
    if (menu->HasNextLevel() && unlocksNext && !IsDatelessDailyLevel(selected))
    {
        // Next has already blocked input, but this method is public and may be called on its own.
        menu->SetInputBlocked(true);
        // The order is what the player sees: the finished level turns gold, the carousel moves on,
        // and only then does the level it stops at unlock.
        menu->SetCubeToGold(
            [this]
            {
                menu->ApplyDragStartEffects();
                menu->GotoNextItem(
                    [this]
                    {
                        menu->UnlockNextLevel(
                            [this]
                            {
                                menu->SetInputBlocked(false);
                                if (TutorialManager::Phase() == TutorialPhase::PostTutorialLevel)
                                    TutorialManager::ShowNextLevelAssistance();
                            });
                    });
            });
        return;
    }
    // The selection stays for one of three reasons. Having no next level and lacking a date are
    // logged; a level that has a successor but does not unlock it passes silently. The second
    // branch needs a selection, which holds because a null level is not dateless.
    if (!menu->HasNextLevel())
        Engine::Log::Info("EndOfLevelFlow.MoveAndUnlockNextLevel: " +
                          (selected != nullptr ? selected->Id() : std::string("the level")) +
                          " has no next level; the selection stays on it");
    else if (IsDatelessDailyLevel(selected))
        Engine::Log::Warning("EndOfLevelFlow.MoveAndUnlockNextLevel: daily level " + selected->Id() +
                             " has no date; the selection stays on it");
    // The level still turns gold, and input is freed straight after, with no move and no unlock.
    menu->SetCubeToGold([this] { menu->SetInputBlocked(false); });
}

void EndOfLevelFlow::OnRetryButtonCallback()
{
    QueueButtonJob("Retry",
                   [this]
                   {
                       if (menu != nullptr)
                       {
                           // Undoes the end-of-level look before play restarts: counter and
                           // buttons away, labels and normal veil back. isInGame is left alone
                           // here, while Back and Next clear it.
                           menu->HideHomeCounter();
                           menu->HideGameOverButtons();
                           menu->ShowAllLabels();
                           menu->ChangeVeil(VeilKind::Normal);
                       }
                       if (gameManager != nullptr)
                           gameManager->Retry();
                   });
}

// ---- Another track ----

void EndOfLevelFlow::OnGotoItButtonCallback(const Definitions::TrackDefinition& _track, int _globalLevelIndex)
{
    if (gameManager != nullptr)
        gameManager->isInGame = false;
    if (menu == nullptr)
        return;
    // The callbacks run later and keep this address, so the track definition itself must outlive
    // the whole chain; it is not copied.
    const Definitions::TrackDefinition* track = &_track;
    menu->SetInputBlocked(true);
    menu->GoToLevelSection(
        [this, track, _globalLevelIndex]
        {
            // Starts at once rather than through the job queue. The track being left is finished
            // first, with its gold cube, its move and its unlock, and only then does the menu
            // change track.
            menu->ApplyDragStartEffects();
            menu->SetCubeToGold(
                [this, track, _globalLevelIndex]
                {
                    menu->GotoNextItem(
                        [this, track, _globalLevelIndex]
                        {
                            menu->UnlockNextLevel(
                                [this, track, _globalLevelIndex]
                                {
                                    // Freed for a moment only: GotoOtherTrackLevel blocks input
                                    // again for its own chain and frees it at the end.
                                    menu->SetInputBlocked(false);
                                    GotoOtherTrackLevel(*track, _globalLevelIndex);
                                });
                        });
                });
        });
}

void EndOfLevelFlow::GotoOtherTrackLevel(const Definitions::TrackDefinition& _track, int _globalLevelIndex)
{
    if (menu == nullptr)
        return;
    menu->SetInputBlocked(true);
    const Definitions::TrackDefinition* track = &_track;
    // The track has to be shown before its button indicator and item can be placed. The same index
    // goes to GotoItem and UnlockLevelViz, so the level moved to is the one whose unlocking is
    // shown.
    menu->GotoSubSection(_track,
                         [this, track, _globalLevelIndex]
                         {
                             menu->RefreshTrackButtonIndicatorPosition(*track);
                             menu->GotoItem(_globalLevelIndex,
                                            [this, track, _globalLevelIndex] {
                                                menu->UnlockLevelViz(track->GameId(), _globalLevelIndex,
                                                                     [this]
                                                                     { menu->SetInputBlocked(false); });
                                            });
                         });
}

} // namespace Brindell::Zintar2::FrontEnd
