// The first-run tutorial: a player who has never finished it plays the tutorial level first, guided room
// by room, and goes on at once, on the same cube, with the level chosen in the menu. Its entry points are
// static so that the menu and the play manager reach the one live manager without holding it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/play/NextLevelTutorialVariant.h"
#include "game/play/tutorial/TutorialPhase.h"

namespace Brindell::Zintar2::Game
{
class GameManager;
}

namespace Brindell::Zintar2::FrontEnd
{
class LevelsManager;
}

namespace Brindell::Zintar2::Tutorial
{

class TutorialUIManager;
class TutorialWorldManager;

class TutorialManager : public Engine::Component
{
  public:
    // Before the tutorial level is set up: the guidance listens to play from now on.
    static void StartTutorial();
    // The second level of the first world is set up after the tutorial: the guidance is over.
    static void EndTutorial();
    // Every click on the game screen; it only releases the waiting third room.
    static void ContinueWithClick();
    static void ShowNextLevelAssistance();
    static void HideNextLevelAssistance();

    // The profile's flag; without a profile the tutorial counts as seen.
    static bool HasSeenTutorial();
    static TutorialPhase Phase() { return phase; }
    static Game::NextLevelTutorialVariant NextLevelTutorialVariant();
    static TutorialManager* Instance() { return instance; }

    // The scene's wiring: the play manager and the two parts (each optional), which are initialised here.
    void Init(Game::GameManager* _gameManager, TutorialWorldManager* _worldManager,
              TutorialUIManager* _uiManager);

    // The level carousel: the tutorial clears the cubes around the selected one, which builds its level.
    void SetLevelsManager(FrontEnd::LevelsManager* _levelsManager);
    bool TutorialCompleted() const { return tutorialCompleted; }
    bool WaitingForClick() const { return waitingForClick; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Begin();
    void OnEnteringRoom(int _room);
    void OnRoomEntered(int _room);
    void OnVictoryEnded();
    void OnRotationEnded();
    void Release();
    // The third room holds still with its sentence hidden until the player taps.
    void WaitForTap();
    // A miss in the third room: the room, rewound, waits for the tap again, with its hand and labels.
    void OnRewound();
    void UnsubscribeAll();

    static inline TutorialManager* instance = nullptr;
    static inline TutorialPhase phase = TutorialPhase::AfterTutorial;

    Engine::ObjectRef<Game::GameManager> gameManager;
    Engine::ObjectRef<TutorialWorldManager> tutorialWorldManager;
    Engine::ObjectRef<TutorialUIManager> tutorialUIManager;
    Engine::ObjectRef<FrontEnd::LevelsManager> levelsManager;
    bool tutorialCompleted = false;
    bool waitingForClick = false;
    Engine::SubscriptionId initializedSubscription = 0;
    Engine::SubscriptionId victorySubscription = 0;
    Engine::SubscriptionId enteringSubscription = 0;
    Engine::SubscriptionId enteredSubscription = 0;
    Engine::SubscriptionId rotationSubscription = 0;
    Engine::SubscriptionId rewoundSubscription = 0;
};

} // namespace Brindell::Zintar2::Tutorial
