// Labels are keyed by room and place ("tutorial.label.room2.label1"): the first two rooms show two of
// them, the third room every one.
#include "game/play/tutorial/TutorialWorldManager.h"

#include "engine/scene/GameObject.h"
#include "game/play/GameManager.h"
#include "game/play/tutorial/TutorialManager.h"
#include "game/play/tutorial/TutorialTextLabel.h"

#include <glm/vec3.hpp>
#include <string>

namespace Brindell::Zintar2::Tutorial
{

// Keeps the tutorial labels in step with the room events and places their stack anew in each
// LateUpdate. Entering a room picks the texts and the floor, leaving it hides the labels, and the
// late update stacks them and moves the whole block to that floor. Init deactivates the object and
// stores the manager without subscribing; the events are joined in OnEnable, so the object has to
// be enabled after Init for the labels to follow the rooms.
void TutorialWorldManager::Init(Game::GameManager* _gameManager)
{
    GetGameObject().SetActive(false);
    gameManager = _gameManager;
    HideAllLabels(true);
}

void TutorialWorldManager::HideAllLabels(bool _instant)
{
    // A null entry keeps its slot in the timing: index 2 waits 0.3 s even when index 1 is missing.
    for (std::size_t i = 0; i < textLabels.size(); ++i)
        if (textLabels[i] != nullptr)
            textLabels[i]->Hide(LABEL_STAGGER_SECONDS * static_cast<float>(i), _instant);
}

void TutorialWorldManager::OnEnteringRoom(int _room)
{
    if (TutorialManager::HasSeenTutorial())
        return;
    restsOnCube = _room >= 2;
    for (std::size_t i = 0; i < textLabels.size(); ++i)
    {
        TutorialTextLabel* label = textLabels[i];
        if (label == nullptr)
            continue;
        // Indexes count from 0 and keys from 1: _room 0 with i 1 asks for room1.label2, after 0.15
        // s.
        if (_room >= 2 || i < 2)
            label->Show("tutorial.label.room" + std::to_string(_room + 1) + ".label" + std::to_string(i + 1),
                        LABEL_STAGGER_SECONDS * static_cast<float>(i), false);
        else
            label->Hide(0.0f, true);
    }
}

float TutorialWorldManager::StackLabels()
{
    if (textLabels.empty() || textLabels.front() == nullptr)
        return 0.0f;
    const float firstHeight = textLabels.front()->Height();
    float y = 0.0f;
    // With a limit of 4, a first label 5 high starts at -1; a second one 2 high with spacing 0.5
    // then lands at -1 - 2.5 = -3.5.
    if (firstHeight > maxHeightForFirstLabel)
    {
        y = -(firstHeight - maxHeightForFirstLabel);
        textLabels.front()->SetLocalY(y);
    }
    float lowest = y;
    for (std::size_t i = 1; i < textLabels.size(); ++i)
    {
        if (textLabels[i] == nullptr)
            continue;
        y -= textLabels[i]->Height() + spacing;
        textLabels[i]->SetLocalY(y);
        // An inactive label still takes its place in the stack but does not count as the lowest,
        // so trailing hidden labels do not lift the block.
        if (textLabels[i]->GetGameObject().IsActiveSelf())
            lowest = y;
    }
    return lowest;
}

float TutorialWorldManager::RestingHeight(float _lowestLabel) const
{
    // A floor at 1 and a lowest label at -3.5 give 4.5, which puts that label at 4.5 - 3.5 = 1.
    return (restsOnCube ? floorOverCube : floorOverRule) - _lowestLabel;
}

void TutorialWorldManager::LateUpdate()
{
    const float lowest = StackLabels();
    glm::vec3 position = GetTransform().GetLocalPosition();
    position.y = RestingHeight(lowest);
    GetTransform().SetLocalPosition(position);
}

void TutorialWorldManager::Subscribe()
{
    if (!gameManager || enteringSubscription != 0)
        return;
    enteringSubscription =
        gameManager->OnEnteringRoom.Subscribe([this](int _room) { OnEnteringRoom(_room); });
    exitedSubscription = gameManager->OnRoomExited.Subscribe([this](int) { HideAllLabels(false); });
}

void TutorialWorldManager::Unsubscribe()
{
    if (!gameManager || enteringSubscription == 0)
        return;
    gameManager->OnEnteringRoom.Unsubscribe(enteringSubscription);
    gameManager->OnRoomExited.Unsubscribe(exitedSubscription);
    enteringSubscription = exitedSubscription = 0;
}

void TutorialWorldManager::OnEnable()
{
    Subscribe();
}

void TutorialWorldManager::OnDisable()
{
    Unsubscribe();
}

} // namespace Brindell::Zintar2::Tutorial
