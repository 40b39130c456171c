// A level on the cube, run by the play manager: this session builds the playfield and its star bar, the
// touch surface, the result screens, the diamonds and the end-of-level routing, feeds the manager the
// player's swipes, taps and double taps, and says on its stream what happens.
#include "game/app/PlaySession.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/UI/Runtime/EventSystems/MainTouchController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/app/BackgroundManager.h"
#include "game/app/EndOfLevelMenuStandIn.h"
#include "game/app/PopupManager.h"
#include "game/app/RewindFilter.h"
#include "game/app/ServerTimeUpdater.h"
#include "game/devtools/Menu/ZT2DebugShortcuts.h"
#include "game/frontend/results/DailyRewardManager.h"
#include "game/frontend/results/EndOfLevelFlow.h"
#include "game/frontend/results/MoneyManager.h"
#include "game/frontend/results/RewardScreensBuilder.h"
#include "game/levels/LevelSelection.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/RecurrentLevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/AutoPlayManager.h"
#include "game/play/GameManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/play/results/GameOverTitlePlacement.h"
#include "game/play/results/ResultScreensBuilder.h"
#include "game/play/tutorial/TutorialBuilder.h"
#include "game/play/tutorial/TutorialManager.h"

#include <algorithm>
#include <vector>

namespace Brindell::Zintar2::App
{

using Brindell::Collections::Definitions::GameConfig;
using Brindell::UI::EventSystems::SwipeDirection;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::RecurrentLevelDefinition;
using Brindell::Zintar2::Definitions::TrackDatabase;
using Brindell::Zintar2::Definitions::TrackDefinition;
using Brindell::Zintar2::Game::GameCubeBuilder;
using Brindell::Zintar2::Game::GameManager;
using Brindell::Zintar2::Game::StarStepCounter;
using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
// WASD beside the arrow keys, which the input module already turns into swipes.
std::optional<Token> LetterDirection(int _keyCode)
{
    // Any other code gives no direction, the arrow keys included, so that one press of an arrow is
    // not swiped twice.
    switch (_keyCode)
    {
    case 'w':
        return Token::up;
    case 'a':
        return Token::left;
    case 's':
        return Token::down;
    case 'd':
        return Token::right;
    default:
        return std::nullopt;
    }
}
} // namespace

// An id that is not found is an error and does not fall back to the classic track; only an empty
// id takes that path. _error is left as it was on success.
const LevelDefinition* PlaySession::FindLevel(const std::string& _levelId, std::string& _error)
{
    if (!_levelId.empty())
    {
        const auto* level = GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, _levelId);
        if (level == nullptr)
        {
            // Where the ids are: the tracks, each listed level by level by the tool.
            std::vector<std::string> trackIds;
            // Several variants can share one game id, so each id is kept once, in database order:
            // A, A, B is reported as "A, B". Without a database or tracks the message drops the
            // brackets.
            if (const auto* database = GameConfig::GetDatabase<TrackDatabase>(DatabaseIds::TRACKS))
                for (const auto& [id, track] : *database)
                    if (track != nullptr &&
                        std::find(trackIds.begin(), trackIds.end(), track->GameId()) == trackIds.end())
                        trackIds.push_back(track->GameId());
            std::string tracks;
            for (const std::string& trackId : trackIds)
                tracks += (tracks.empty() ? "" : ", ") + trackId;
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
            // Among tracks with the classic id, only the variant named by the settings will do.
            // Without settings the variant is not checked.
            if (settings != nullptr && track->Variant() != settings->CurrentClassicTrackVariantID())
                continue;
            // Worlds without levels are skipped. If no world of this track has one, the search
            // goes on to the next track.
            for (const auto* world : track->WorldDefinitions())
                if (world != nullptr && !world->LevelDefinitions().empty())
                    return world->LevelDefinitions().front();
        }
    _error = "the content has no classic level to play";
    return nullptr;
}

// Must come before Play, which reports through out without testing it. It sets up canvases and
// input only; the playfield waits for the first Play. The stream is kept by address, so it has to
// outlive the session.
void PlaySession::Init(std::ostream& _out, bool _autoplay)
{
    out = &_out;
    autoplay = _autoplay;
    camera = GameCubeBuilder::DefaultCamera();
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    Engine::Application* application = Engine::Application::Current();
    // Leaving here keeps hud null, and Play then builds nothing and returns.
    if (interfaceSystem == nullptr || application == nullptr)
    {
        Engine::Log::Error("PlaySession.Init: there is no running interface to play on");
        return;
    }
    // The play area: swipes, the tutorial's tap and the double tap that speeds the timer up.
    surface = &interfaceSystem->AddCanvas("PlaySurface", -10);
    Engine::UI::UIElement& area = surface->Root().AddChild("SwipeArea");
    area.rect.Stretch();
    area.AddComponent<Engine::UI::Image>().color = Engine::Color::Clear();
    auto& touch = area.AddComponent<Brindell::UI::EventSystems::MainTouchController>();
    touch.OnSwipeEvent().Subscribe([this](SwipeDirection _direction) { OnSwipe(_direction); });
    touch.onClick.Subscribe([](Engine::UI::PointerEventData&)
                            { Brindell::Zintar2::Tutorial::TutorialManager::ContinueWithClick(); });
    // The surface takes touches from now on, while the manager exists only after the first Play,
    // hence the test.
    touch.onDoubleTap.Subscribe(
        [this](Engine::UI::PointerEventData&)
        {
            if (gameManager != nullptr)
                gameManager->OnDoubleTapCallback();
        });
    // The bar is laid out in pixels, so that flying stars start where the character is seen.
    hud = &interfaceSystem->AddCanvas("InGame", 0);
    hud->scaleWithScreenSize = false;
    hud->constantScaleFactor = 1.0f;
    // The result screens and the diamonds in the screens' own units, over play; the victory's backdrop
    // behind them.
    backdrop = &interfaceSystem->AddCanvas("Backdrop", 5);
    screens = &interfaceSystem->AddCanvas("Results", 10);
    rewards = &interfaceSystem->AddCanvas("Diamonds", 20);
    inputCallback =
        application->OnInputEvent.Subscribe([this](const Engine::InputEvent& _event) { OnKey(_event); });
    // Without a render pipeline the session still plays, it just adds no drawing pass.
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
        worldPass = pipeline->AddWorldPass(0, [this](Engine::Renderer& _renderer) { Draw(_renderer); });
    // This event belongs to no session and the handler captures this one, so the id is kept for
    // OnDestroy to unsubscribe.
    popupSubscription = PopupManager::OnShown().Subscribe(
        [this](const PopupManager::Popup& _popup) { *out << "play: popup " << _popup.title << std::endl; });
}

// Constructor and destructor are defined here because the header only forward-declares the types
// held by its unique_ptr members, and deleting them needs the full types.
PlaySession::PlaySession() = default;

PlaySession::~PlaySession() = default;

// Undoes what Init attached outside this object: handlers and a drawing pass that capture this
// session and would otherwise be called after it is gone. Each system is looked up again, since it
// may already have been shut down.
void PlaySession::OnDestroy()
{
    // The menu was built on the roots of the backdrop and results canvases, so it goes before they
    // are removed.
    menu.reset();
    PopupManager::OnShown().Unsubscribe(popupSubscription);
    if (Engine::Application* application = Engine::Application::Current())
        application->OnInputEvent.Unsubscribe(inputCallback);
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
        pipeline->RemovePass(worldPass);
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
    {
        if (surface != nullptr)
            interfaceSystem->RemoveCanvas(*surface);
        for (Engine::UI::Canvas* canvas : {hud, backdrop, screens, rewards})
            if (canvas != nullptr)
                interfaceSystem->RemoveCanvas(*canvas);
    }
    surface = nullptr;
    hud = nullptr;
    backdrop = nullptr;
    screens = nullptr;
    rewards = nullptr;
}

// Gives the manager the point where star bonuses start. The position passes through the scene
// renderer's mirror before the camera projects it; without that the point would not match where
// the character is drawn. With no cube or player the answer is (0, 0).
glm::vec2 PlaySession::PlayerOnScreen() const
{
    if (cube == nullptr || cube->Player() == nullptr)
        return glm::vec2(0.0f);
    const glm::vec3 mirrored =
        glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(cube->Player()->GetPosition(), 1.0f));
    // The hud needs no test: the cube is set only in Build, and Play calls Build only when there
    // is a hud.
    const glm::ivec2 screen = hud->ScreenSize();
    return glm::vec2(camera.WorldToScreenPoint(mirrored, screen.x, screen.y));
}

// Runs once, on the first Play, and the order matters. The cube and star bar are handed to the
// manager before the tutorial, autoplay and result screens are built on it, and the diamonds and
// daily gift exist before the flow that joins them. The session keeps plain pointers to these
// parts and owns only the menu.
void PlaySession::Build()
{
    background = BackgroundManager::Build();
    cube = GameCubeBuilder::Build();
    Engine::GameObject* host = Engine::GameObject::Create("GameManager");
    stepCounter = StarStepCounter::Build(*host, hud->Root());
    gameManager = host->AddComponent<GameManager>();
    gameManager->SetCube(cube);
    gameManager->SetStepCounter(stepCounter);
    Brindell::Zintar2::Tutorial::TutorialBuilder::Build(*gameManager, &hud->Root(), host);
    // The flag is static and so shared between sessions. Writing it in both cases keeps an earlier
    // autoplay session from leaving it on.
    Brindell::Zintar2::Game::AutoPlayManager::debugShortcutEnabled = autoplay;
    if (autoplay)
        host->AddComponent<Brindell::Zintar2::Game::AutoPlayManager>(*gameManager);
    // The title gets a function returning the address of this session's camera, so it reads the
    // camera as it is at the time, not a copy made here.
    Brindell::Zintar2::Game::ResultScreensBuilder::Build(*gameManager, screens->Root(), *host, stepCounter)
        .gameOverTitle->camera = [this] { return &camera; };

    Engine::GameObject* menuHost = Engine::GameObject::Create("Menu");
    moneyManager = FrontEnd::RewardScreensBuilder::BuildMoney(rewards->Root(), *menuHost);
    dailyGift = FrontEnd::RewardScreensBuilder::BuildDailyGift(rewards->Root(), *menuHost);
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    // The handler reads the seed member when a level is chosen, so a level started from the menu
    // keeps the seed given to the last Play.
    menu =
        std::make_unique<EndOfLevelMenuStandIn>(backdrop->Root(), screens->Root(), interfaceSystem->Events(),
                                                [this](const LevelDefinition& _level)
                                                {
                                                    *out << "play: level select " << _level.Id() << std::endl;
                                                    Play(_level, seed);
                                                });
    flow = menuHost->AddComponent<FrontEnd::EndOfLevelFlow>();
    // Flow and menu refer to each other: the flow takes the finished menu, and only then can the
    // menu be bound to the flow.
    flow->Init(gameManager, moneyManager, menu.get(), dailyGift);
    menu->Bind(*flow, dailyGift);

    // The tutorial goes on with the chosen level within the same run: each level says so as it is set up.
    gameManager->OnLevelDefinitionUpdated.Subscribe(
        [this](const LevelDefinition& _played, auto&)
        {
            *out << "play: level " << _played.Id() << std::endl;
            // The backdrop takes the world's colours at the play angle.
            const auto* world = _played.GetTagValue("world") ? _played.World() : nullptr;
            // The world is asked for only when the level carries a "world" tag. Without a tag,
            // world or theme the background keeps its present colours.
            const auto* theme = world != nullptr ? world->Theme() : nullptr;
            if (background != nullptr && theme != nullptr)
            {
                background->ChangeGradient(theme->BackgroundGradient(), background->TRANSISITON_DURATION,
                                           true);
                background->ChangeParticleColor(theme->ParticleColor(), background->TRANSISITON_DURATION);
            }
        });
    // Passed as a function because the character moves: the position is worked out when it is
    // asked for.
    gameManager->starBonusOrigin = [this] { return PlayerOnScreen(); };
    // Unattended runs are checked by these lines, so their wording is a format to keep. std::endl
    // flushes each one, so a reader sees it as it happens.
    gameManager->OnRoomEntered.Subscribe([this](int _room) { *out << "play: room " << _room << std::endl; });
    gameManager->OnRoomExited.Subscribe([this](int _room) { *out << "play: passed " << _room << std::endl; });
    gameManager->OnShowContinueRequested.Subscribe(
        [this](int _rooms) { *out << "play: continue offer " << _rooms << std::endl; });
    gameManager->OnShowGameOverRequested.Subscribe([this](int _rooms)
                                                   { *out << "play: game over " << _rooms << std::endl; });
    gameManager->OnGameOver.Subscribe([this] { *out << "play: game over screen" << std::endl; });
    gameManager->OnVictoryAnimationRequested.Subscribe(
        [this](int _rooms, const auto& _outcome, const auto&)
        { *out << "play: victory " << _rooms << " diamonds " << _outcome.diamonds << std::endl; });
    gameManager->OnDiamondsRequested.Subscribe([this](int _diamonds, auto)
                                               { *out << "play: diamonds " << _diamonds << std::endl; });
    moneyManager->OnDiamondsEnded.Subscribe([this](auto)
                                            { *out << "play: diamonds committed" << std::endl; });
    // Levels with stars have their victory told by the animation request above. Here the tutorial
    // is sorted out first, and it returns without saying "victory ended", because the run is not
    // over.
    gameManager->OnVictoryEnded.Subscribe(
        [this](bool)
        {
            // The tutorial's victory leads straight into the chosen level.
            const LevelDefinition* played = gameManager->LevelDefinition();
            if (played != nullptr && played->Id() == GameManager::TUTORIAL_LEVEL_ID)
            {
                *out << "play: tutorial done" << std::endl;
                // Update reads this flag to keep quiet about the stop and restart of play during
                // the handover.
                handingOver = true;
                return;
            }
            // A level without stars ends without the victory screen.
            if (played != nullptr && !played->HasStars())
                *out << "play: victory " << gameManager->CurrentRoom() << std::endl;
            *out << "play: victory ended" << std::endl;
        });
}

// Starts a level, building the playfield the first time and reusing it afterwards. The menu calls
// this too, so it must work while an earlier level's end screens are still up.
void PlaySession::Play(const LevelDefinition& _level, std::optional<int> _seed)
{
    if (gameManager == nullptr && hud != nullptr)
        Build();
    // Still null only when Init found no interface. Past this point the menu exists as well, since
    // Build makes both.
    if (gameManager == nullptr)
        return;
    seed = _seed;
    // An empty seed is passed on too, so that one forced for an earlier level does not stick.
    gameManager->overridingSeed = _seed;
    menu->Clear();
    // From here on the level played may be the session's own dated copy, so the selection and the
    // start use this reference and not _level.
    const LevelDefinition& played = DatedIfRecurrent(_level);
    Brindell::Zintar2::FrontEnd::LevelSelection::SelectInItsTrack(played);
    // Started before the level, and the chosen level is still handed to the manager: the tutorial
    // leads on into it.
    if (!Brindell::Zintar2::Tutorial::TutorialManager::HasSeenTutorial())
        Brindell::Zintar2::Tutorial::TutorialManager::StartTutorial();
    // The game-over state is read after this call. Read before it, a level started from a game
    // over would look to Update like a continue.
    gameManager->StartLevel(&played);
    // A new level is no continue of the last one.
    wasGameOver = gameManager->IsGameOver();
}

void PlaySession::ShowDailyGift()
{
    // Nothing opens before the first Play, which builds the gift screen.
    if (dailyGift != nullptr)
        dailyGift->ShowGift();
}

const LevelDefinition& PlaySession::DatedIfRecurrent(const LevelDefinition& _level)
{
    // A daily or weekly level is the one generated for the day played; a copy generated already (the
    // level replayed from the end-of-level buttons) is played as it is.
    const auto* recurrent = dynamic_cast<const RecurrentLevelDefinition*>(&_level);
    // A source id marks a generated copy. Returning it untouched also matters for ownership: a
    // replay passes in the very object datedLevel holds, and generating again would destroy it
    // while it is referred to.
    if (recurrent == nullptr || recurrent->SourceGameId().has_value())
        return _level;
    // Used only for the wording of the report below.
    const bool fromServer = ServerTimeUpdater::ServerDateTime().has_value();
    std::unique_ptr<LevelDefinition> generated = recurrent->InstantiateForGameplay();
    const auto* dated = dynamic_cast<const RecurrentLevelDefinition*>(generated.get());
    // A null result fails the cast as well, so failed generation and a copy without a date both
    // fall back to the level as given.
    if (dated == nullptr || !dated->GenerationDate())
        return _level;
    *out << "play: " << Definitions::ExGetName(dated->Recurrence()) << " " << dated->GameId() << " of the "
         << (fromServer ? "server" : "device") << " date, modifiers ";
    // Modifiers A and B with thresholds 10, 20 and 30 read "modifiers A,B stars 10 20 30"; with no
    // modifiers a "-" stands in their place.
    for (std::size_t i = 0; i < dated->modifiers.size(); ++i)
        *out << (i > 0 ? "," : "") << dated->modifiers[i];
    *out << (dated->modifiers.empty() ? "-" : "") << " stars";
    for (const int threshold : dated->StarThresholds())
        *out << " " << threshold;
    *out << std::endl;
    // The session must own the copy, because a reference to it is returned and its address goes to
    // the manager. The copy from an earlier call is destroyed here.
    datedLevel = std::move(generated);
    return *datedLevel;
}

// Compares the manager's state with that of the last frame and reports changes only, so a state
// that lasts many frames gives one line.
void PlaySession::Update()
{
    if (gameManager == nullptr)
        return;
    const bool boosted = gameManager->TimeBoostMode() != GameManager::TimerBoostMode::None;
    // Only the step from no boost to a boost is told. Its end is silent, but lets the next one be
    // told.
    if (boosted && !wasBoosted)
        *out << "play: time boost" << std::endl;
    wasBoosted = boosted;
    if (gameManager->IsGameOver() == wasGameOver)
        return;
    // Stored first because the handover branch uses it: the flag stays up while play is stopped
    // and drops when it resumes, both unreported. Otherwise a stop in room 2 of 5 is "death 2", a
    // stop with the room number at 5 of 5 says nothing, and a resumed level is "continue".
    wasGameOver = gameManager->IsGameOver();
    // The tutorial's victory stops play until the chosen level's first room opens: no death.
    if (handingOver)
        handingOver = wasGameOver;
    else if (wasGameOver && gameManager->CurrentRoom() < gameManager->LevelRoomCount())
        *out << "play: death " << gameManager->CurrentRoom() << std::endl;
    else if (!wasGameOver)
        *out << "play: continue" << std::endl;
}

void PlaySession::OnKey(const Engine::InputEvent& _event)
{
    // An open popup, or the developer menu's sheet, has the keys.
    if (_event.type != Engine::InputEventType::KeyDown || _event.repeat || PopupManager::IsShown() ||
        DevTools::ZT2DebugShortcuts::IsSheetShown())
        return;
    // Return does what a click on the play surface does for the tutorial.
    if (_event.key == Engine::Key::Return)
        Brindell::Zintar2::Tutorial::TutorialManager::ContinueWithClick();
    if (const std::optional<Token> direction = LetterDirection(_event.keyCode))
    {
        SwipeDirection swipe{};
        // The conversion can refuse a direction, and then no swipe is sent, as the value in swipe
        // would mean nothing.
        if (TokenExtensions::ExTryToSwipeDirection(*direction, swipe))
            OnSwipe(swipe);
    }
}

// Touch swipes and letter keys meet here. The popup and sheet tests are needed although OnKey
// makes them too, because touch swipes do not pass through OnKey. A swipe before the first Play
// finds no manager and is dropped.
void PlaySession::OnSwipe(SwipeDirection _direction)
{
    // An open popup, or the developer menu's sheet, has the player's attention.
    if (gameManager != nullptr && !PopupManager::IsShown() && !DevTools::ZT2DebugShortcuts::IsSheetShown())
        gameManager->OnSwipeCallback(_direction);
}

// The drawing pass is added in Init, so this can run before there is a manager; the rewind weight
// is then 0.
void PlaySession::Draw(Engine::Renderer& _renderer)
{
    // While a death plays backwards the scene is drawn through the rewind look.
    const float rewind = gameManager != nullptr ? gameManager->RewindFilterWeight() : 0.0f;
    RewindFilter::DrawScene(_renderer, camera, rewind, labels);
}

} // namespace Brindell::Zintar2::App
