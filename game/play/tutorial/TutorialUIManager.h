// The tutorial's part on the interface: the hand that shows each room's gesture, and the hand that may
// point at the main button to lead a new player on to the next level.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Brindell::Zintar2::Game
{
class GameManager;
}

namespace Brindell::Zintar2::FrontEnd
{
class ButtonsManager;
}

namespace Brindell::Zintar2::Tutorial
{

class TutorialHand;

class TutorialUIManager : public Engine::Component
{
  public:
    static constexpr float NEXT_LEVEL_ASSISTANCE_DELAY = 0.25f;

    void Init(Game::GameManager* _gameManager);
    void HideHands();
    // The gameplay hand's gesture of tutorial room _room (0 to 2), looping.
    void ShowRoomHand(int _room);
    // Only once the tutorial is seen and when the tunable asks for it.
    void ShowNextLevelAssistance();

    TutorialHand* mainButtonHand = nullptr;
    TutorialHand* gameplayHand = nullptr;
    // The menu's buttons, whose main button the hand presses with full assistance (none: the menu's own).
    FrontEnd::ButtonsManager* buttonsManager = nullptr;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Subscribe();
    void Unsubscribe();

    Engine::ObjectRef<Game::GameManager> gameManager;
    Engine::SubscriptionId enteringSubscription = 0;
    Engine::SubscriptionId movingSubscription = 0;
    Engine::SubscriptionId touchSubscription = 0;
};

} // namespace Brindell::Zintar2::Tutorial
