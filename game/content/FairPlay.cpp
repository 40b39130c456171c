/*
 * Plays a level frame by frame in a headless application and measures how many rooms the
 * auto-player passes before it dies, wins or reaches the first star. The constructor starts the
 * application once, and each call of PlayToFirstStar then builds its own game object and removes
 * it at the end. A run works through state shared by the whole program (player state, level
 * selection, auto-play switch), which it sets before the level starts and clears or restores
 * afterwards, so runs must follow one another and not overlap.
 */
#include "game/content/FairPlay.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "game/levels/GameLanguageProvider.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/play/AutoPlayManager.h"
#include "game/play/GameManager.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <algorithm>

namespace Brindell::Zintar2::Content
{
namespace
{
constexpr int FRAMES_PER_SECOND = 30;
// No room of any level keeps a player this long; a run past it has stalled.
constexpr int MAX_SECONDS_PER_ROOM = 12;
} // namespace

FairPlay::FairPlay()
{
    // The clock and the queue are static, so what an earlier application left in them is cleared
    // before this one starts.
    Engine::Time::Reset();
    Engine::MainThreadQueue::Clear();
    application = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>());
    application->Start();
    loop = std::make_unique<Engine::FrameLoop>(*application);
    // The cube writes its rules in the current language.
    Settings::GameLanguageProvider::Register();
}

FairPlay::~FairPlay()
{
    // The loop was built on a reference to the application, so it goes first.
    loop.reset();
    application.reset();
    Engine::Time::Reset();
}

FairPlay::Result FairPlay::PlayToFirstStar(const Definitions::LevelDefinition& _level, int _seed,
                                           float _reactionDelay)
{
    // A player who has seen the first-run tutorial, with nothing else saved.
    auto profile = std::make_unique<SaveSystem::PlayerState>();
    profile->HasSeenTutorial = true;
    SaveSystem::PlayerStateManager::SetPlayerState(std::move(profile));
    // The switch is static: its old value is kept so that the end of the run can put it back.
    const bool autoPlay = Game::AutoPlayManager::debugShortcutEnabled;
    Game::AutoPlayManager::debugShortcutEnabled = true;

    Engine::GameObject* host = Engine::GameObject::Create("FairPlay");
    auto* manager = host->AddComponent<Game::GameManager>();
    auto* player = host->AddComponent<Game::AutoPlayManager>(*manager);
    player->reactionDelay = _reactionDelay;
    manager->SetCube(Game::GameCubeBuilder::Build(host));
    FrontEnd::LevelSelection::SelectInItsTrack(_level);
    // The seed has to be in place before StartLevel.
    manager->overridingSeed = _seed;
    manager->StartLevel(&_level);

    Result result;
    constexpr int MAX_THRESHOLD = 100000;
    // Counts up to the smallest number of rooms that earns a star: if 4 rooms give none and 5 give
    // one, firstStar is 5. This comes after StartLevel because the level's twists change the
    // thresholds.
    while (result.firstStar < MAX_THRESHOLD && manager->GetStarLevel(result.firstStar) < 1)
        ++result.firstStar;
    if (result.firstStar >= MAX_THRESHOLD)
        result.firstStar = 0;
    const int enough = result.firstStar;
    int passed = -1;
    // Two rooms of slack are added: a first star at 5 rooms allows (5 + 2) * 12 * 30 = 2520
    // frames.
    const int frameLimit = (std::max(enough, 1) + 2) * MAX_SECONDS_PER_ROOM * FRAMES_PER_SECOND;
    for (int frame = 0; frame < frameLimit && passed < 0; ++frame)
    {
        application->RunFrames(1);
        const int room = std::max(manager->CurrentRoom(), 0);
        // A victory counts as at least the first star, even if the room counter stands lower; a
        // death counts the room reached.
        if (manager->IsGameOver() || manager->LastVictoryResult().has_value())
            passed = manager->LastVictoryResult().has_value() ? std::max(room, enough) : room;
        else if (room >= enough)
            passed = room;
    }
    // The frame limit ran out, so the run stalled: the rooms reached so far are the result.
    if (passed < 0)
        passed = std::max(manager->CurrentRoom(), 0);

    Engine::Object::DestroyImmediate(host);
    FrontEnd::LevelSelection::Select(nullptr, nullptr);
    SaveSystem::PlayerStateManager::SetPlayerState(nullptr);
    Game::AutoPlayManager::debugShortcutEnabled = autoPlay;
    result.roomsPassed = passed;
    return result;
}

} // namespace Brindell::Zintar2::Content
