#include "game/app/GameScene.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "game/app/MenuSession.h"
#include "game/app/PlaySession.h"
#include "game/app/ServicesScreens.h"
#include "game/app/SettingsManager.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/levels/definitions/LevelDefinition.h"

#include <iostream>

namespace Brindell::Zintar2::App
{
namespace
{
// In developer mode only: the developer menu over the scene, which the settings screen's hidden button
// may open.
void BuildDeveloperMenu(ServicesScreens* _services)
{
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    DevTools::ZT2DebugShortcuts* menu =
        interfaceSystem != nullptr ? DevTools::ZT2DebugShortcuts::Build(*interfaceSystem) : nullptr;
    if (menu != nullptr && _services != nullptr && _services->settings != nullptr)
        _services->settings->debugShortcuts = menu;
}
} // namespace

const Definitions::LevelDefinition* GameScene::FindLevel(const std::string& _levelId, std::string& _error)
{
    return PlaySession::FindLevel(_levelId, _error);
}

void GameScene::Register(Engine::SceneManager& _scenes, Options _options)
{
    std::vector<Engine::SceneLoadStep> steps = std::move(_options.preparation);
    _options.preparation.clear();
    for (Engine::SceneLoadStep& step : Preparation())
        steps.push_back(std::move(step));
    _scenes.RegisterScene(
        std::string(NAME), [options = std::move(_options)](Engine::Scene& _scene) { Build(_scene, options); },
        std::move(steps));
}

std::vector<Engine::SceneLoadStep> GameScene::Preparation()
{
    // What the first screen would otherwise read on its first frame.
    return {{"content", 3.0f,
             []
             {
                 Collections::Definitions::GameConfig::ProdDefinitions();
                 Internationalization::I18n::Tr("game.firstRoom.text");
             }}};
}

void GameScene::Build(Engine::Scene&, const Options& _options)
{
    std::ostream& out = _options.out != nullptr ? *_options.out : std::cout;
    if (_options.levelId.empty())
    {
        // The settings screen opens over the menu from its button.
        Engine::ObjectRef<ServicesScreens> services = ServicesScreens::Build(_options.screen);
        auto* session = Engine::GameObject::Create("MenuSession")->AddComponent<MenuSession>();
        session->openSettings = [services]
        {
            if (services)
                services->Open("settings");
        };
        session->Init(out, _options.autoplay);
        BuildDeveloperMenu(services.Get());
        return;
    }
    std::string error;
    const Definitions::LevelDefinition* level = FindLevel(_options.levelId, error);
    if (level == nullptr)
    {
        Engine::Log::Error("GameScene.Build: " + error);
        return;
    }
    auto* session = Engine::GameObject::Create("PlaySession")->AddComponent<PlaySession>();
    session->Init(out, _options.autoplay);
    session->Play(*level, _options.seed);
    // The daily gift for a look: opening it grants only what the profile allows.
    if (_options.screen == "daily-gift")
        session->ShowDailyGift();
    BuildDeveloperMenu(
        ServicesScreens::Build(_options.screen == "daily-gift" ? std::string() : _options.screen));
}

} // namespace Brindell::Zintar2::App
