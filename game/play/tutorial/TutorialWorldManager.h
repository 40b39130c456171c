// The tutorial's part in the scene: the labels floating beside the cube, shown room by room and stacked
// downward so that a long first label never reaches above the cube. The stack then rests on a floor:
// above the room's rule while the rule is read, just above the cube's far edge in the third room, whose
// rule stays hidden until the tap; however many lines a language takes, the block grows upward from it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

#include <vector>

namespace Brindell::Zintar2::Game
{
class GameManager;
}

namespace Brindell::Zintar2::Tutorial
{

class TutorialTextLabel;

class TutorialWorldManager : public Engine::Component
{
  public:
    static constexpr float LABEL_STAGGER_SECONDS = 0.15f;

    // Deactivates this part, keeps the play manager and hides every label at once.
    void Init(Game::GameManager* _gameManager);
    void HideAllLabels(bool _instant);
    // Every label after the first hangs below the one before it; returns the lowest shown label's height.
    float StackLabels();
    // The stack's height in its parent once it rests on the floor of the room shown.
    float RestingHeight(float _lowestLabel) const;

    std::vector<TutorialTextLabel*> textLabels;
    float maxHeightForFirstLabel = 4.0f;
    float spacing = 0.5f;
    // Heights, in the parent's space, of the floor over the rule (the first rooms) and of the floor over
    // the cube (the third room, while its rule is hidden).
    float floorOverRule = 0.0f;
    float floorOverCube = 0.0f;
    bool restsOnCube = false;

    // Shows the labels of tutorial room _room (0 to 2), as on entering it.
    void OnEnteringRoom(int _room);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Subscribe();
    void Unsubscribe();

    Engine::ObjectRef<Game::GameManager> gameManager;
    Engine::SubscriptionId enteringSubscription = 0;
    Engine::SubscriptionId exitedSubscription = 0;
};

} // namespace Brindell::Zintar2::Tutorial
