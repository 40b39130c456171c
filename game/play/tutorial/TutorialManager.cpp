// The tutorial level's three rooms: the first two teach a swipe with a hand and labels and forgive every
// mistake; the third stops until the player taps, then runs against its timer. Its victory records the
// tutorial as seen, and the turn that ends it goes on, on the same cube, with the chosen level's first
// room: the player has just learnt the game and plays on without a start room in between.
#include "game/play/tutorial/TutorialManager.h"

#include "game/frontend/LevelsManager.h"

#include "brindell/Debug/Runtime-Assertions/Assert.h"
#include "engine/core/CompositeFormat.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/tutorial/TutorialUIManager.h"
#include "game/play/tutorial/TutorialWorldManager.h"
#include "game/profile/PlayerStateManager.h"
#include "game/profile/analytics/AnalyticsEvent.h"
#include "game/profile/analytics/AnalyticsHelpers.h"

#include <cstdio>

namespace Brindell::Zintar2::Tutorial
{

using FrontEnd::UIElements;
using FrontEnd::UIElementsVisibilityManager;

namespace
{
// Joins two sets of flags bit by bit, so that one visibility call covers both.
UIElements Flags(UIElements _a, UIElements _b)
{
    return static_cast<UIElements>(static_cast<std::int32_t>(_a) | static_cast<std::int32_t>(_b));
}
} // namespace

// HasPlayerState is asked first because the second half dereferences the state. The room, victory
// and rotation handlers ask this at each event, so they fall silent once OnRotationEnded sets the
// flag, except OnRoomEntered, which then takes its closing branch.
bool TutorialManager::HasSeenTutorial()
{
    return !SaveSystem::PlayerStateManager::HasPlayerState() ||
           SaveSystem::PlayerStateManager::PlayerState()->HasSeenTutorial;
}

// NoAssistance is the answer without a configuration, and also the default handed to the lookup.
Game::NextLevelTutorialVariant TutorialManager::NextLevelTutorialVariant()
{
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    return settings != nullptr ? settings->GetEnumValue(Settings::RemoteParameters::NextLevelAssistanceMode,
                                                        Game::NextLevelTutorialVariant::NoAssistance)
                               : Game::NextLevelTutorialVariant::NoAssistance;
}

void TutorialManager::Awake()
{
    DebugTools::Assert::IsNull(instance, "There should be only one instance of TutorialManager.");
    instance = this;
}

void TutorialManager::OnDestroy()
{
    // The subscribed lambdas hold this, so they must be gone before the object is.
    UnsubscribeAll();
    // Cleared only when it still points here: a later manager may have taken the place in Awake,
    // and the end of an older one must not remove it.
    if (instance == this)
        instance = nullptr;
}

void TutorialManager::Init(Game::GameManager* _gameManager, TutorialWorldManager* _worldManager,
                           TutorialUIManager* _uiManager)
{
    // Done before gameManager is replaced, because the ids held belong to the old play manager and
    // would mean nothing to the new one.
    UnsubscribeAll();
    gameManager = _gameManager;
    tutorialWorldManager = _worldManager;
    tutorialUIManager = _uiManager;
    if (tutorialWorldManager)
        tutorialWorldManager->Init(_gameManager);
    if (tutorialUIManager)
        tutorialUIManager->Init(_gameManager);
}

void TutorialManager::SetLevelsManager(FrontEnd::LevelsManager* _levelsManager)
{
    levelsManager = _levelsManager;
}

void TutorialManager::StartTutorial()
{
    if (!DebugTools::Assert::IsNotNull(instance,
                                       "TutorialManager.StartTutorial: there is no tutorial manager"))
        return;
    instance->Begin();
}

void TutorialManager::Begin()
{
    if (!DebugTools::Assert::IsTrue(static_cast<bool>(gameManager),
                                    "TutorialManager.StartTutorial: no play manager is wired"))
        return;
    // A tutorial started again (a new run on the same scene) listens once, not twice.
    UnsubscribeAll();
    tutorialCompleted = false;
    waitingForClick = false;
    // The rotation listener is added only once the game is initialised, so a rotation that ends
    // earlier does not reach OnRotationEnded. This subscription serves once and removes itself.
    initializedSubscription = gameManager->OnGameInitialized.Subscribe(
        [this]
        {
            gameManager->OnGameInitialized.Unsubscribe(initializedSubscription);
            initializedSubscription = 0;
            rotationSubscription = gameManager->OnRotationEnded.Subscribe([this] { OnRotationEnded(); });
        });
    victorySubscription = gameManager->OnVictoryEnded.Subscribe([this](bool) { OnVictoryEnded(); });
    enteringSubscription =
        gameManager->OnEnteringRoom.Subscribe([this](int _room) { OnEnteringRoom(_room); });
    enteredSubscription = gameManager->OnRoomEntered.Subscribe([this](int _room) { OnRoomEntered(_room); });
    rewoundSubscription = gameManager->OnRewound.Subscribe([this] { OnRewound(); });
    // Only the main button stays on screen.
    UIElementsVisibilityManager::SetVisibilityFlag(
        static_cast<UIElements>(~static_cast<std::int32_t>(UIElements::MainButton)), false);
    if (tutorialWorldManager)
        tutorialWorldManager->GetGameObject().SetActive(true);
    if (tutorialUIManager)
        tutorialUIManager->GetGameObject().SetActive(true);
    if (levelsManager)
        levelsManager->HidePreviousAndNextLevels(true, false);
    phase = TutorialPhase::InTutorial;
    App::AnalyticsHelpers::LogEvent(App::AnalyticsEvent::TutorialBegin);
}

// The phase changes and the event is logged even without a live manager; only switching off the
// hands' part needs one. The world part is switched off earlier, in OnVictoryEnded.
void TutorialManager::EndTutorial()
{
    phase = TutorialPhase::AfterTutorial;
    if (instance != nullptr && instance->tutorialUIManager)
        instance->tutorialUIManager->GetGameObject().SetActive(false);
    App::AnalyticsHelpers::LogEvent(App::AnalyticsEvent::TutorialComplete);
}

void TutorialManager::OnEnteringRoom(int _room)
{
    if (HasSeenTutorial())
        return;
    if (_room == 2)
    {
        // Rooms count from 0, so 2 is the third. Release sets isInGame again at the tap.
        gameManager->isInGame = false;
        UIElementsVisibilityManager::SetVisibilityFlag(Flags(UIElements::RoomCounter, UIElements::Timer),
                                                       true);
    }
    // Shown in rooms 0 and 1, hidden in room 2 until Release brings it back.
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::InstructionText, _room < 2);
}

void TutorialManager::OnRoomEntered(int _room)
{
    // OnRotationEnded leaves this subscription in place for this one call: it has set the flag by
    // then, so the next room entered comes here instead of being logged as a tutorial room.
    if (HasSeenTutorial())
    {
        // The chosen level's first room after the tutorial: play resumes from the tutorial's victory,
        // without spending a continue or restarting the timer.
        gameManager->OnRoomEntered.Unsubscribe(enteredSubscription);
        // Zeroed so that UnsubscribeAll does not hand back the same id a second time.
        enteredSubscription = 0;
        gameManager->Continue(false, false);
        return;
    }
    char name[32];
    // The names count from 1: room 0 logs tutoriel_01 and room 2 logs tutoriel_03, which Release
    // follows with its own click event.
    std::snprintf(name, sizeof(name), "tutoriel_%02d", _room + 1);
    App::AnalyticsHelpers::LogEvent(name);
    if (_room == 2)
        WaitForTap();
}

// Used both on the first entry and after a rewind. Release has to undo each step: it clears
// waitingForClick, gives back interaction, starts the timer and shows the cube's text. A step
// added here needs its counterpart there, or the room stays partly frozen after the tap.
void TutorialManager::WaitForTap()
{
    gameManager->canInteract = false;
    waitingForClick = true;
    gameManager->ResetTimer();
    if (Game::GameCube* cube = gameManager->Cube())
        cube->HideText(true);
}

void TutorialManager::OnRewound()
{
    // A slow reader who misses gets the time to read again: the timer starts on the next tap, not at once.
    if (HasSeenTutorial() || gameManager->CurrentRoom() != 2)
        return;
    // The tap before the miss had turned the room's settings round: isInGame on, the instruction
    // shown, hands and labels hidden. The entry is therefore played again from its start.
    OnEnteringRoom(2);
    if (tutorialUIManager)
        tutorialUIManager->ShowRoomHand(2);
    if (tutorialWorldManager)
        tutorialWorldManager->OnEnteringRoom(2);
    // Called directly and not through OnRoomEntered, which would log the room's event again.
    WaitForTap();
}

void TutorialManager::ContinueWithClick()
{
    // waitingForClick lets one click through for each wait; a second click finds it false and does
    // not start the timer again.
    if (instance != nullptr && !HasSeenTutorial() && instance->waitingForClick)
        instance->Release();
}

void TutorialManager::Release()
{
    App::AnalyticsHelpers::LogEvent("tutoriel_03_click");
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::InstructionText, true);
    waitingForClick = false;
    gameManager->isInGame = true;
    gameManager->canInteract = true;
    gameManager->StartTimer();
    if (tutorialUIManager)
        tutorialUIManager->HideHands();
    if (tutorialWorldManager)
        tutorialWorldManager->HideAllLabels(false);
    if (Game::GameCube* cube = gameManager->Cube())
        cube->ShowText();
}

void TutorialManager::OnVictoryEnded()
{
    if (HasSeenTutorial())
        return;
    if (tutorialWorldManager)
        tutorialWorldManager->GetGameObject().SetActive(false);
    // Only a mark: the profile is not changed yet. The next rotation to end finds it and closes
    // the tutorial.
    tutorialCompleted = true;
}

void TutorialManager::OnRotationEnded()
{
    // Turns between the tutorial's own rooms may end here too; without the mark from
    // OnVictoryEnded, the first of them would close the tutorial.
    if (HasSeenTutorial() || !tutorialCompleted)
        return;
    // The dereference relies on the test above: HasSeenTutorial is false only when a player state
    // exists.
    SaveSystem::PlayerState& profile = *SaveSystem::PlayerStateManager::PlayerState();
    profile.HasSeenTutorial = true;
    profile.isDirty = true;
    // Holds until EndTutorial moves it on to AfterTutorial.
    phase = TutorialPhase::PostTutorialLevel;
    UIElementsVisibilityManager::SetVisibilityFlag(UIElements::StepCounter, true);
    gameManager->OnRotationEnded.Unsubscribe(rotationSubscription);
    rotationSubscription = 0;
    // The level is changed before the room is prepared, so that the coming room belongs to the
    // chosen level and not to the tutorial.
    gameManager->UpdateLevelDefinition(nullptr);
    gameManager->PrepareForNextRoom();
}

void TutorialManager::ShowNextLevelAssistance()
{
    if (instance != nullptr && instance->tutorialUIManager)
        instance->tutorialUIManager->ShowNextLevelAssistance();
}

// Uses the same HideHands as the tap in the third room; without a manager or its hands' part, the
// call does nothing.
void TutorialManager::HideNextLevelAssistance()
{
    if (instance != nullptr && instance->tutorialUIManager)
        instance->tutorialUIManager->HideHands();
}

// Called from Init, Begin and OnDestroy, so often with ids that are already 0, which Unsubscribe
// has to accept. A new subscription must be added both to the calls and to the zeroing below, or a
// second Begin would make its handler run twice for one event.
void TutorialManager::UnsubscribeAll()
{
    if (!gameManager)
        return;
    gameManager->OnGameInitialized.Unsubscribe(initializedSubscription);
    gameManager->OnVictoryEnded.Unsubscribe(victorySubscription);
    gameManager->OnEnteringRoom.Unsubscribe(enteringSubscription);
    gameManager->OnRoomEntered.Unsubscribe(enteredSubscription);
    gameManager->OnRotationEnded.Unsubscribe(rotationSubscription);
    gameManager->OnRewound.Unsubscribe(rewoundSubscription);
    initializedSubscription = victorySubscription = enteringSubscription = enteredSubscription =
        rotationSubscription = rewoundSubscription = 0;
}

} // namespace Brindell::Zintar2::Tutorial
