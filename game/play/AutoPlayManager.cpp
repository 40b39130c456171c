// The auto-player answers through the play manager's own swipe, so it plays exactly as a player would.
#include "game/play/AutoPlayManager.h"

#include "engine/routines/Routines.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/modifiers/IStarThresholdsModifier.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"

namespace Brindell::Zintar2::Game
{

void AutoPlayManager::Awake()
{
    levelSubscription = gameManager.OnLevelDefinitionUpdated.Subscribe(
        [this](const Definitions::LevelDefinition& _level,
               Levels::Modifiers::IStarThresholdsModifier& _thresholds)
        { OnLevelDefinitionUpdatedCallback(_level, _thresholds); });
    roomSubscription =
        gameManager.OnRoomEntered.Subscribe([this](int _room) { OnRoomEnteredCallback(_room); });
    gameManager.autoPlayOn = debugShortcutEnabled;
}

void AutoPlayManager::OnDestroy()
{
    gameManager.OnLevelDefinitionUpdated.Unsubscribe(levelSubscription);
    gameManager.OnRoomEntered.Unsubscribe(roomSubscription);
}

void AutoPlayManager::OnLevelDefinitionUpdatedCallback(
    const Definitions::LevelDefinition& _level, Levels::Modifiers::IStarThresholdsModifier& _thresholds)
{
    gameManager.autoPlayOn = debugShortcutEnabled;
    if (!debugShortcutEnabled)
        return;
    lastRoom = 0;
    if (!_level.HasStars())
        return;
    const bool hasWorld = _level.GetTagValue(Collections::Tags::Tag("world")).has_value();
    const int order = hasWorld ? _level.GlobalOrderInTrack() : -1;
    const Definitions::WorldDefinition* world = hasWorld ? _level.World() : nullptr;
    const Definitions::TrackDefinition* track = world != nullptr ? world->Track() : nullptr;
    const Settings::GlobalSettings* settings = Settings::GlobalSettingsManager::Configuration();
    const int automaticContinueMaxLevel =
        settings != nullptr ? settings->GetIntValue(Settings::RemoteParameters::AutomaticContinueMaxLevel, 0)
                            : 0;
    // Early classic levels continue after every death: answering wrong there would never end the level.
    if (automaticContinueMaxLevel < order || track == nullptr || track->GameId() != "ClassicTrack")
    {
        const std::vector<int> thresholds = _thresholds.StarThresholds();
        if (!thresholds.empty())
            lastRoom = thresholds.front();
    }
}

void AutoPlayManager::OnRoomEnteredCallback(int _room)
{
    if (!debugShortcutEnabled || !IsActiveAndEnabled())
        return;
    StartCoroutine(AnswerWhenOpen(_room));
}

Engine::Routine AutoPlayManager::AnswerWhenOpen(int _room)
{
    co_await Engine::EndOfFrame();
    co_await Engine::WaitUntil([this] { return gameManager.canInteract; });
    gameManager.AutoSwipe(lastRoom == 0 || _room < lastRoom);
}

} // namespace Brindell::Zintar2::Game
