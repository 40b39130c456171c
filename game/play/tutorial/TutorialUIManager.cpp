// Room r of the tutorial shows gesture r (swipe left, swipe anywhere but left, touch) until the
// character starts to walk; after the tutorial the main-button hand may point at the next level, and
// with full assistance press it.
#include "game/play/tutorial/TutorialUIManager.h"

#include "game/frontend/ButtonsManager.h"
#include "game/play/GameManager.h"
#include "game/play/NextLevelTutorialVariant.h"
#include "game/play/tutorial/TutorialHand.h"
#include "game/play/tutorial/TutorialManager.h"

namespace Brindell::Zintar2::Tutorial
{

// Shows the tutorial's two hands in answer to the play manager's events and the settings read from
// TutorialManager. Init stores the manager before subscribing, since Subscribe does nothing
// without one. From then on entering a room shows a gesture, player movement hides it, and a touch
// event from the main-button hand may press the button. Enabling and disabling the component join
// and leave the same events, so the subscription ids are the state both paths share.
void TutorialUIManager::Init(Game::GameManager* _gameManager)
{
    gameManager = _gameManager;
    HideHands();
    Subscribe();
}

void TutorialUIManager::HideHands()
{
    if (mainButtonHand != nullptr)
        mainButtonHand->Hide();
    if (gameplayHand != nullptr)
        gameplayHand->Hide();
}

void TutorialUIManager::ShowNextLevelAssistance()
{
    const Game::NextLevelTutorialVariant variant = TutorialManager::NextLevelTutorialVariant();
    if (!TutorialManager::HasSeenTutorial() || mainButtonHand == nullptr ||
        (variant != Game::NextLevelTutorialVariant::FullAssistance &&
         variant != Game::NextLevelTutorialVariant::IndicatorsOnly))
        return;
    // Indicators only repeats the touch gesture; full assistance plays it unlooped, and its touch
    // event leads to the press set up in Subscribe.
    mainButtonHand->Show(TutorialHandAnimation::Touch,
                         variant == Game::NextLevelTutorialVariant::IndicatorsOnly,
                         NEXT_LEVEL_ASSISTANCE_DELAY);
}

void TutorialUIManager::Subscribe()
{
    // Init and OnEnable both come here, so a nonzero enteringSubscription stands for the whole set
    // and stops a second registration, which would run the handlers twice.
    if (!gameManager || enteringSubscription != 0)
        return;
    enteringSubscription = gameManager->OnEnteringRoom.Subscribe([this](int _room) { ShowRoomHand(_room); });
    movingSubscription = gameManager->OnMovingPlayer.Subscribe(
        [this]
        {
            if (gameplayHand != nullptr)
                gameplayHand->Hide();
        });
    if (mainButtonHand != nullptr)
        touchSubscription = mainButtonHand->OnEventTriggered.Subscribe(
            [this](TutorialHandEvent _event)
            {
                // Full assistance takes the player on by itself: the hand presses the main button.
                if (_event != TutorialHandEvent::Touch || TutorialManager::NextLevelTutorialVariant() !=
                                                              Game::NextLevelTutorialVariant::FullAssistance)
                    return;
                // An assigned buttonsManager wins over the shared instance; with neither, the
                // touch does nothing.
                if (FrontEnd::ButtonsManager* buttons =
                        buttonsManager != nullptr ? buttonsManager : FrontEnd::ButtonsManager::Instance())
                    buttons->ClickMainButton();
            });
}

void TutorialUIManager::Unsubscribe()
{
    if (!gameManager || enteringSubscription == 0)
        return;
    gameManager->OnEnteringRoom.Unsubscribe(enteringSubscription);
    gameManager->OnMovingPlayer.Unsubscribe(movingSubscription);
    if (mainButtonHand != nullptr)
        mainButtonHand->OnEventTriggered.Unsubscribe(touchSubscription);
    // Zero ids let the next OnEnable subscribe again.
    enteringSubscription = movingSubscription = touchSubscription = 0;
}

void TutorialUIManager::ShowRoomHand(int _room)
{
    // The bounds come before the cast because the room number itself becomes the animation: room 2
    // casts to 2, room 3 shows nothing.
    if (gameplayHand != nullptr && !TutorialManager::HasSeenTutorial() && _room >= 0 && _room <= 2)
        gameplayHand->Show(static_cast<TutorialHandAnimation>(_room), true, 0.0f);
}

void TutorialUIManager::OnEnable()
{
    Subscribe();
}

void TutorialUIManager::OnDisable()
{
    Unsubscribe();
}

} // namespace Brindell::Zintar2::Tutorial
