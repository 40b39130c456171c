/*
 * Registers the game scene with its loading steps and fills it when it is built. The caller's own
 * steps are queued ahead of the scene's, so they run first. Build then looks up the requested
 * level, opens the service screens, creates the menu session and starts the level through that
 * session. A level that cannot be found is logged and leaves the player in the menu. The developer
 * menu is attached at the end, since it is linked to the settings screen held by the services.
 */
#include "game/app/GameScene.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/I18n/Runtime/I18n.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "game/app/MenuSession.h"
#include "game/app/ServicesScreens.h"
#include "game/app/SettingsManager.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>

#include <iostream>

namespace Brindell::Zintar2::App
{

using Collections::Definitions::GameConfig;
using Definitions::DatabaseIds;
using Definitions::LevelDefinition;
using Definitions::TrackDatabase;
using Definitions::TrackDefinition;

namespace
{
// In developer mode only: the developer menu over the scene, which the settings screen's hidden button
// may open.
void BuildDeveloperMenu(ServicesScreens* _services)
{
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    // Without an interface system there is no menu to build, and the settings screen is then left
    // as it was.
    DevTools::ZT2DebugShortcuts* menu =
        interfaceSystem != nullptr ? DevTools::ZT2DebugShortcuts::Build(*interfaceSystem) : nullptr;
    if (menu != nullptr && _services != nullptr && _services->settings != nullptr)
        _services->settings->debugShortcuts = menu;
}
} // namespace

const Definitions::LevelDefinition* GameScene::FindLevel(const std::string& _levelId, std::string& _error)
{
    if (!_levelId.empty())
    {
        const auto* level = GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, _levelId);
        if (level == nullptr)
        {
            // Where the ids are: the tracks, each listed level by level by the tool.
            std::vector<std::string> trackIds;
            // Several tracks may share one game id, as the variants of the classic track do, so
            // each id is listed once, in the order of the database.
            if (const auto* database = GameConfig::GetDatabase<TrackDatabase>(DatabaseIds::TRACKS))
                for (const auto& [id, track] : *database)
                    if (track != nullptr &&
                        std::find(trackIds.begin(), trackIds.end(), track->GameId()) == trackIds.end())
                        trackIds.push_back(track->GameId());
            std::string tracks;
            for (const std::string& trackId : trackIds)
                tracks += (tracks.empty() ? "" : ", ") + trackId;
            // With the track ids "a" and "b" the message ends in " (a, b)"; with no tracks the
            // parentheses are left out too.
            _error = "no level " + _levelId + " in the content; `zintar2-tool track --id TRACK` lists the " +
                     "levels of a track" + (tracks.empty() ? std::string() : " (" + tracks + ")");
        }
        return level;
    }
    const auto* tracks = GameConfig::GetDatabase<TrackDatabase>(DatabaseIds::TRACKS);
    const auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    if (tracks != nullptr)
        for (const auto& [id, track] : *tracks)
        {
            if (track == nullptr || track->GameId() != TrackDefinition::CLASSIC_TRACK_GAME_ID)
                continue;
            // When there are no global settings the variant is not checked, and the first classic
            // track that has a level is taken.
            if (settings != nullptr && track->Variant() != settings->CurrentClassicTrackVariantID())
                continue;
            // Null worlds and worlds without levels are passed over, which also keeps front() off
            // an empty list. A track with no level at all does not end the search; the next
            // matching track is tried.
            for (const auto* world : track->WorldDefinitions())
                if (world != nullptr && !world->LevelDefinitions().empty())
                    return world->LevelDefinitions().front();
        }
    _error = "the content has no classic level to play";
    return nullptr;
}

void GameScene::Register(Engine::SceneManager& _scenes, Options _options)
{
    // The steps are taken out of the options first, because the rest of the options moves into the
    // build callback, which has no use for them.
    std::vector<Engine::SceneLoadStep> steps = std::move(_options.preparation);
    // A moved-from vector is only promised to be valid, not empty, so it is cleared before the
    // options are stored.
    _options.preparation.clear();
    for (Engine::SceneLoadStep& step : Preparation())
        steps.push_back(std::move(step));
    // The callback owns its options, as the parameter is gone by the time the scene is built. The
    // output stream in them is still a plain pointer, so the stream must live as long as the scene
    // can be built or used.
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
    const Definitions::LevelDefinition* level = nullptr;
    // FindLevel would pick the first classic level for an empty id, so it is called only when a
    // level was asked for; otherwise level stays null and the menu opens.
    if (!_options.levelId.empty())
    {
        std::string error;
        level = FindLevel(_options.levelId, error);
        if (level == nullptr)
            Engine::Log::Error("GameScene.Build: " + error + "; the menu opens instead");
    }
    // The daily gift asked for over a level opens over it; the services have no screen of that name.
    const bool giftOverLevel = level != nullptr && _options.screen == "daily-gift";
    // The settings screen opens over the menu from its button.
    Engine::ObjectRef<ServicesScreens> services =
        ServicesScreens::Build(giftOverLevel ? std::string() : _options.screen);
    auto* session = Engine::GameObject::Create("MenuSession")->AddComponent<MenuSession>();
    // The reference is copied into the callback and tested at each call, so an empty one makes the
    // settings button do nothing.
    session->openSettings = [services]
    {
        if (services)
            services->Open("settings");
    };
    // Init hands over the output and the auto-player setting, so it has to come before PlayLevel
    // starts a level that relies on them.
    session->Init(out, _options.autoplay);
    // A level asked for is played as if the player had chosen it in the menu.
    if (level != nullptr)
        session->PlayLevel(*level, _options.seed);
    if (giftOverLevel)
        session->ShowDailyGift();
    BuildDeveloperMenu(services.Get());
}

} // namespace Brindell::Zintar2::App
