// The main menu built headless on a small content: a classic track of four worlds (4, 3, 3 and 2 levels),
// a challenge track of one world that the last level of the second world opens, and a daily track; a fresh
// profile that has seen the tutorial, fresh preferences, and a play manager that builds no cube.
#pragma once

#include "tests/engine/support/EngineFixture.h"
#include "tests/game/app/RootJobQueue.h"
#include "tests/game/levels/LevelsFixture.h"
#include "tests/support/TempPreferences.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIElement.h"
#include "game/app/AudioManager.h"
#include "game/app/PopupManager.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/frontend/LandingManager.h"
#include "game/frontend/LevelsManager.h"
#include "game/frontend/MainMenuBuilder.h"
#include "game/frontend/MaingroundManager.h"
#include "game/frontend/MenuCamera.h"
#include "game/frontend/MenuTemplates.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/LevelSelection.h"
#include "game/play/GameManager.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ZtTest
{

class MenuFixture : public EngineFixture
{
  protected:
    using Section = Brindell::Zintar2::FrontEnd::Section;

    explicit MenuFixture(const std::string& _fixture = "menu") : content(_fixture)
    {
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        Brindell::Zintar2::App::AudioManager::Reset();
        Brindell::Zintar2::App::PopupManager::Reset();
        Brindell::Zintar2::App::ServerTimeUpdater::Reset();
        auto profile = std::make_unique<Brindell::Zintar2::SaveSystem::PlayerState>();
        profile->HasSeenTutorial = true;
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(std::move(profile));
    }
    ~MenuFixture() override
    {
        loop.reset();
        Brindell::Zintar2::SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
        Brindell::Zintar2::FrontEnd::MenuTemplates::Reset();
        Brindell::Zintar2::FrontEnd::LevelSelection::SetCarousel(nullptr);
        Brindell::Zintar2::FrontEnd::UIElementsVisibilityManager::Reset();
        Brindell::Zintar2::App::PopupManager::Reset();
    }

    static Brindell::Zintar2::SaveSystem::PlayerState& Profile()
    {
        return *Brindell::Zintar2::SaveSystem::PlayerStateManager::PlayerState();
    }
    // The fixture's record name of a level's game id ("W1-2" is "w1_2").
    static std::string Key(std::string _gameId)
    {
        for (char& c : _gameId)
            c = c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return _gameId;
    }
    // Every level up to that one won with a star (which opens the next ones).
    static void WonUpTo(const std::vector<std::string>& _levels)
    {
        for (const std::string& id : _levels)
        {
            Brindell::Zintar2::SaveSystem::LevelVictoryResult result;
            result.roomCount = 6;
            result.unlockedStars = 1;
            result.timeSeconds = 10.0f;
            Brindell::Zintar2::SaveSystem::LevelProgression merged;
            Profile().PushVictoryResultForLevel(id, result, merged);
            for (const auto* opened : LevelsContent::Level(Key(id)).UnlockedLevels())
                Profile().UnlockLevel(opened->GameId());
        }
    }

    // The menu on a fresh scene, started (its first frame run), with the input switch recorded.
    void BuildMenu()
    {
        host = Engine::GameObject::Create("Play");
        gameManager = host->AddComponent<Brindell::Zintar2::Game::GameManager>();
        menu = Brindell::Zintar2::FrontEnd::MainMenuBuilder::Build(gameManager, *interfaceRoot, hooks);
        menu.maingroundManager->setInputEnabled = [this](bool _enabled)
        {
            inputEnabled = _enabled;
            inputChanges.push_back(_enabled);
        };
        menu.maingroundManager->OnSectionEntered.Subscribe(
            [this](Section _previous, Section _current) {
                entered.push_back({_previous, _current});
            });
        menu.maingroundManager->OnSectionLeft.Subscribe(
            [this](Section _previous, Section _next) {
                left.push_back({_previous, _next});
            });
        RunFrames(2);
    }
    // Play on the landing, then until the level select has settled.
    void OpenLevelSelect()
    {
        menu.landingManager->Hide();
        RunFrames(75);
    }
    Brindell::Zintar2::FrontEnd::MaingroundManager& Menu() { return *menu.maingroundManager; }
    Brindell::Zintar2::FrontEnd::LevelsManager& Levels() { return *menu.levelsManager; }
    std::string SelectedId()
    {
        const auto* level = Levels().SelectedLevel();
        return level != nullptr && level->BaseDefinition() != nullptr ? level->BaseDefinition()->GameId()
                                                                      : "";
    }

    LevelsContent content;
    RootJobQueue jobs{*application};
    TempPreferences preferences;
    Engine::UI::UIElement root{"Canvas"};
    // Where the menu is built (a canvas's root, for tests that look at its layout) and with what hooks.
    Engine::UI::UIElement* interfaceRoot = &root;
    Brindell::Zintar2::FrontEnd::MainMenuBuilder::Hooks hooks;
    Engine::GameObject* host = nullptr;
    Brindell::Zintar2::Game::GameManager* gameManager = nullptr;
    Brindell::Zintar2::FrontEnd::MainMenuBuilder::Menu menu;
    bool inputEnabled = true;
    std::vector<bool> inputChanges;
    std::vector<std::pair<Section, Section>> entered;
    std::vector<std::pair<Section, Section>> left;
};

} // namespace ZtTest
