// The result screens of play: the play manager hands them the continue offer, the end of an attempt and
// the victory, relays their events to the menu, and shows the unlock popup when the menu asks for it.
#include "game/play/GameManager.h"

#include "engine/core/Log.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/play/cube/GameCube.h"
#include "game/play/results/GameOverManager.h"
#include "game/play/results/GoldCubeScreenManager.h"
#include "game/play/results/UnlockPopup.h"
#include "game/play/results/VictoryManager.h"

namespace Brindell::Zintar2::Game
{

namespace
{
// Subscribes a handler and returns the function that takes it off again. The returned closure
// hides the event's type, so one list can hold the undo steps of events with quite different
// arguments. The event is captured by reference, so _owner must be the object it belongs to: its
// life is what tells whether that reference may still be used.
template <class Source, class Handler>
std::function<void()> Relay(Source& _event, Handler&& _handler, Engine::Object* _owner)
{
    const Engine::SubscriptionId id = _event.Subscribe(std::forward<Handler>(_handler));
    // The screen may be gone first: only a live one is told.
    return [&_event, id, owner = Engine::ObjectRef<Engine::Object>(_owner)]
    {
        if (owner)
            _event.Unsubscribe(id);
    };
}
} // namespace

// Can be called again with other screens, any of which may be null. A null screen has no events to
// subscribe to, and requests meant for it are dropped by the checks in the handlers. Those
// handlers read the members when an event is raised, not the parameters of this call.
void GameManager::SetResultScreens(GameOverManager* _gameOverManager, VictoryManager* _victoryManager,
                                   GoldCubeScreenManager* _goldCubeScreenManager,
                                   Unlock::UnlockPopup* _unlockPopup)
{
    // The undo steps hold the only copies of the subscription ids, so they must run before the
    // list is cleared. Skipping them would leave the old handlers in place, and each event would
    // then be handled twice.
    for (const auto& unsubscribe : screenUnsubscribers)
        unsubscribe();
    screenUnsubscribers.clear();
    gameOverManager = _gameOverManager;
    victoryManager = _victoryManager;
    goldCubeScreenManager = _goldCubeScreenManager;
    unlockPopup = _unlockPopup;
    auto& subscriptions = screenUnsubscribers;

    // What play asks of the screens.
    subscriptions.push_back(Relay(
        OnShowContinueRequested,
        [this](int _rooms)
        {
            // The offer stands alone over the cube: the lost room's sentence comes back with the room.
            CubeHideText();
            // Checked at the time of the request, because the screen may be missing or gone by
            // then.
            if (gameOverManager)
                gameOverManager->ShowContinue(_rooms);
        },
        this));
    subscriptions.push_back(Relay(
        OnShowGameOverRequested,
        [this](int _rooms)
        {
            if (gameOverManager)
                gameOverManager->ShowGameOver(_rooms);
        },
        this));
    // The outcome and the step counts pass through unchanged; the victory screen answers later
    // through its own events, subscribed below.
    subscriptions.push_back(Relay(
        OnVictoryAnimationRequested,
        [this](int _rooms, const VictoryOutcome& _outcome, const std::array<int, 3>& _steps)
        {
            if (victoryManager)
                victoryManager->Animate(_rooms, _outcome, _steps);
        },
        this));
    // The thresholds come from the modifier and not from the level definition, so the game-over
    // screen works with the same star limits as OnRoomValidated.
    subscriptions.push_back(Relay(
        OnLevelDefinitionUpdated,
        [this](const Definitions::LevelDefinition& _level,
               Levels::Modifiers::IStarThresholdsModifier& _thresholds)
        {
            if (gameOverManager)
                gameOverManager->SetLevelDefinition(&_level, _thresholds.StarThresholds());
        },
        this));

    // What the screens tell play and the menu.
    if (_gameOverManager != nullptr)
    {
        subscriptions.push_back(Relay(
            _gameOverManager->OnGameOver,
            [this](bool _completed, int _score) { OnGameOverCallback(_completed, _score); },
            _gameOverManager));
        // Passed on unchanged, so a listener needs to know just the play manager and not which
        // screen is in use.
        subscriptions.push_back(Relay(
            _gameOverManager->OnContinueShown, [this] { OnContinueShown.Raise(); }, _gameOverManager));
        subscriptions.push_back(Relay(
            _gameOverManager->OnContinue,
            [this]
            {
                // Undoes the CubeHideText of the continue offer before play resumes.
                if (cube)
                    cube->ShowText();
                OnContinueCallback();
            },
            _gameOverManager));
    }
    if (_victoryManager != nullptr)
    {
        subscriptions.push_back(Relay(
            _victoryManager->OnVictoryBackgroundShown, [this] { OnVictoryBackgroundShown.Raise(); },
            _victoryManager));
        subscriptions.push_back(Relay(
            _victoryManager->OnVictoryBackgroundHidden, [this] { OnVictoryBackgroundHidden.Raise(); },
            _victoryManager));
        subscriptions.push_back(Relay(
            _victoryManager->OnVictoryStarted, [this] { OnVictoryStarted.Raise(); }, _victoryManager));
        // A victory has two possible ends, this one and the gold cube screen's OnGoldCubeEnded.
        // Both lead to the same callback, so what follows a victory is written once.
        subscriptions.push_back(Relay(
            _victoryManager->OnVictoryEnded, [this] { OnVictoryScreenEndedCallback(); }, _victoryManager));
        // Diamonds may be asked for by the victory screen or by the gold cube screen; listeners
        // get both through the one event, with the commit type telling them apart.
        subscriptions.push_back(Relay(
            _victoryManager->OnDiamondsRequested,
            [this](int _diamonds, FrontEnd::CommitType _type)
            { OnDiamondsRequested.Raise(_diamonds, _type); },
            _victoryManager));
        subscriptions.push_back(Relay(
            _victoryManager->OnGoldCubeRequested,
            [this](const VictoryOutcome& _outcome)
            {
                // Without a gold cube screen nobody would ask for the outcome's diamonds, so they
                // are requested here directly, as a level commit.
                if (goldCubeScreenManager)
                    goldCubeScreenManager->Show(_outcome);
                else
                    OnDiamondsRequested.Raise(_outcome.diamonds, FrontEnd::CommitType::Level);
            },
            _victoryManager));
    }
    if (_goldCubeScreenManager != nullptr)
    {
        // The gold cube screen is the last step when it is shown, so its end counts as the end of
        // the victory.
        subscriptions.push_back(Relay(
            _goldCubeScreenManager->OnGoldCubeEnded, [this] { OnVictoryScreenEndedCallback(); },
            _goldCubeScreenManager));
        subscriptions.push_back(Relay(
            _goldCubeScreenManager->OnDiamondsRequested,
            [this](int _diamonds, FrontEnd::CommitType _type)
            { OnDiamondsRequested.Raise(_diamonds, _type); },
            _goldCubeScreenManager));
    }
    if (_unlockPopup != nullptr)
        subscriptions.push_back(Relay(
            _unlockPopup->OnGoToItClicked,
            [this](const Definitions::LevelDefinition& _level)
            {
                // A level may have no world and a world no track. Either way there is nowhere to
                // go, so the error is logged and OnGotoIt is not raised.
                const Definitions::WorldDefinition* world = _level.World();
                const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
                if (track == nullptr)
                {
                    Engine::Log::Error("GameManager.OnGotoIt: level " + _level.Id() +
                                       " has no track to go to");
                    return;
                }
                // Listeners get the track by reference, which the null check above makes possible,
                // and the level's place counted over the whole track.
                OnGotoIt.Raise(*track, _level.GlobalOrderInTrack());
            },
            _unlockPopup));
}

// The callback is what lets the menu go on, so both paths take care of it: it runs at once when
// there is nothing to show, and is otherwise handed to the popup.
void GameManager::ShowUnlockPopup(std::function<void()> _callback)
{
    const Definitions::LevelDefinition* unlocked =
        levelDefinition != nullptr ? levelDefinition->FirstOtherTrackUnlockedLevel() : nullptr;
    // Two separate reasons to skip the popup: no level is set or it unlocks nothing in another
    // track, or the scene has no popup. The warning says which one it was.
    if (unlocked == nullptr || !unlockPopup)
    {
        // Nothing to announce: the menu goes on as if the popup had been closed.
        Engine::Log::Warning(std::string("GameManager.ShowUnlockPopup: ") +
                             (unlocked == nullptr ? "the level unlocks no level of another track"
                                                  : "no unlock popup in the scene"));
        if (_callback)
            _callback();
        return;
    }
    unlockPopup->Show(*unlocked, std::move(_callback));
}

// Called by OnSectionLeftCallback whenever the game section is left, whether or not the cube
// stays.
void GameManager::HideGameOverText()
{
    if (gameOverManager)
        gameOverManager->OnGameLeft();
}

} // namespace Brindell::Zintar2::Game
