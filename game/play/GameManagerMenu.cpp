// What the main menu hands the play manager: the carousel whose selected cube gives way to the level's
// cube, the section changes that take the cube away again, and the unlock popup after a victory.
#include "game/play/GameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/LevelViz.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/Section.h"
#include "game/frontend/SectionExtensions.h"
#include "game/levels/LevelSelection.h"
#include "game/play/cube/GameCube.h"
#include "game/play/results/GameOverManager.h"

namespace Brindell::Zintar2::Game
{

// Can be called again with another manager. The old subscription is dropped first, because its id
// belongs to the manager that gave it. With a null manager nothing is subscribed, and
// SelectedLevelDefinition falls back on LevelSelection.
void GameManager::Init(FrontEnd::LevelsManager* _levelsManager)
{
    if (levelsManager)
        levelsManager->OnInstantiateGame.Unsubscribe(instantiateSubscription);
    instantiateSubscription = 0;
    levelsManager = _levelsManager;
    if (levelsManager)
        instantiateSubscription =
            levelsManager->OnInstantiateGame.Subscribe([this] { OnInstantiateGameCallback(); });
}

const Definitions::LevelDefinition* GameManager::SelectedLevelDefinition() const
{
    if (levelsManager && levelsManager->SelectedLevel() != nullptr)
        return levelsManager->SelectedLevel()->Definition();
    return FrontEnd::LevelSelection::SelectedLevel();
}

void GameManager::OnInstantiateGameCallback()
{
    // A launch from the carousel is a fresh start, so GenerateFirstRoom may show the tutorials
    // again.
    isRetry = false;
    const FrontEnd::LevelViz* selected = levelsManager ? levelsManager->SelectedLevel() : nullptr;
    if (selected == nullptr)
    {
        Engine::Log::Error("GameManager.OnInstantiateGameCallback: the carousel has no selected level");
        return;
    }
    // Without a template the present cube stays in use. With one, the previous cube is destroyed
    // before the new one is made.
    if (gameCubeTemplate)
    {
        if (GameCube* previous = Cube())
            Engine::Object::DestroyImmediate(&previous->GetGameObject());
        GameCube* created = gameCubeTemplate(GetGameObject());
        if (created != nullptr)
        {
            // The new cube takes over the selected cube's place but not its tilt: the quaternion
            // (1, 0, 0, 0) is no rotation.
            created->GetTransform().SetPosition(selected->GetTransform().GetPosition());
            created->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        SetCube(created);
    }
    requestedLevel = nullptr;
    Initialize();
}

// Leaving the game for any section hides the game-over text, but the cube and the subscription go
// only when the next section is a level section.
void GameManager::OnSectionLeftCallback(FrontEnd::Section _previous, FrontEnd::Section _next)
{
    if (_previous != FrontEnd::Section::game)
        return;
    HideGameOverText();
    if (!FrontEnd::SectionExtensions::ExIsLevelSection(_next))
        return;
    if (GameCube* played = Cube())
    {
        // The manager lets go of the cube first, so Cube() no longer hands out an object about to
        // be destroyed.
        SetCube(nullptr);
        Engine::Object::Destroy(&played->GetGameObject());
    }
    if (levelsManager)
    {
        if (FrontEnd::LevelViz* selected = levelsManager->SelectedLevel())
        {
            selected->ResetPosition();
            selected->InitState(false);
        }
        // From here a launch from the carousel reaches play again only after another Init.
        levelsManager->OnInstantiateGame.Unsubscribe(instantiateSubscription);
        instantiateSubscription = 0;
    }
}

void GameManager::OnSectionEnteredCallback(FrontEnd::Section _previous, FrontEnd::Section _current)
{
    if (_previous == FrontEnd::Section::collections && _current == FrontEnd::Section::game && gameOverManager)
        gameOverManager->OnGameBack();
}

} // namespace Brindell::Zintar2::Game
