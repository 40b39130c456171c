// The tutorial's part in the scene: the labels floating beside the cube, shown room by room and stacked
// downward so that a long first label never reaches above the cube.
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
    // Every label after the first hangs below the one before it.
    void StackLabels();

    std::vector<TutorialTextLabel*> textLabels;
    float maxHeightForFirstLabel = 4.0f;
    float spacing = 0.5f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void OnEnteringRoom(int _room);
    void Subscribe();
    void Unsubscribe();

    Engine::ObjectRef<Game::GameManager> gameManager;
    Engine::SubscriptionId enteringSubscription = 0;
    Engine::SubscriptionId exitedSubscription = 0;
};

} // namespace Brindell::Zintar2::Tutorial
