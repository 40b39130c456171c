// A level on the cube, run by the play manager: this session builds the playfield and its star bar,
// feeds the manager the player's swipes and double taps, takes the continue a death offers after a
// short pause, and plays again after the end.
#include "game/app/PlaySession.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/UI/Runtime/EventSystems/SwipeListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UISystem.h"
#include "game/app/AudioManager.h"
#include "game/app/BackgroundManager.h"
#include "game/app/RewindFilter.h"
#include "game/frontend/LevelsManager.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/GameManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"
#include "game/play/cube/StarStepCounter.h"
#include "game/play/tutorial/TutorialBuilder.h"
#include "game/play/tutorial/TutorialManager.h"

#include <vector>

namespace Brindell::Zintar2::App
{

using Brindell::Collections::Definitions::GameConfig;
using Brindell::UI::EventSystems::SwipeDirection;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::TrackDatabase;
using Brindell::Zintar2::Definitions::TrackDefinition;
using Brindell::Zintar2::Game::GameCubeBuilder;
using Brindell::Zintar2::Game::GameManager;
using Brindell::Zintar2::Game::StarStepCounter;
using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
// A click anywhere on the playfield: what the tutorial's waiting room listens for.
class TapListener : public Engine::UI::UIComponent, public Engine::UI::IPointerClickHandler
{
  public:
    void OnPointerClick(Engine::UI::PointerEventData&) override
    {
        Brindell::Zintar2::Tutorial::TutorialManager::ContinueWithClick();
    }
};

// How long the death shows before the continue it offers is taken.
constexpr float DEATH_PAUSE_SECONDS = 1.2f;

// WASD beside the arrow keys, which the input module already turns into swipes.
std::optional<Token> LetterDirection(int _keyCode)
{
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

const LevelDefinition* PlaySession::FindLevel(const std::string& _levelId, std::string& _error)
{
    if (!_levelId.empty())
    {
        const auto* level = GameConfig::GetDefinitionFromId<LevelDefinition>(DatabaseIds::LEVELS, _levelId);
        if (level == nullptr)
            _error = "no level " + _levelId + " in the content";
        return level;
    }
    const auto* tracks = GameConfig::GetDatabase<TrackDatabase>(DatabaseIds::TRACKS);
    const auto* settings = Brindell::Zintar2::Settings::GlobalSettingsManager::Configuration();
    if (tracks != nullptr)
        for (const auto& [id, track] : *tracks)
        {
            if (track == nullptr || track->GameId() != TrackDefinition::CLASSIC_TRACK_GAME_ID)
                continue;
            if (settings != nullptr && track->Variant() != settings->CurrentClassicTrackVariantID())
                continue;
            for (const auto* world : track->WorldDefinitions())
                if (world != nullptr && !world->LevelDefinitions().empty())
                    return world->LevelDefinitions().front();
        }
    _error = "the content has no classic level to play";
    return nullptr;
}

void PlaySession::Init(std::ostream& _out)
{
    out = &_out;
    camera = GameCubeBuilder::DefaultCamera();
    Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current();
    Engine::Application* application = Engine::Application::Current();
    if (interfaceSystem == nullptr || application == nullptr)
    {
        Engine::Log::Error("PlaySession.Init: there is no running interface to play on");
        return;
    }
    surface = &interfaceSystem->AddCanvas("PlaySurface", -10);
    Engine::UI::UIElement& area = surface->Root().AddChild("SwipeArea");
    area.rect.Stretch();
    auto& listener = area.AddComponent<Brindell::UI::EventSystems::SwipeListener>();
    listener.OnSwipeEvent().Subscribe([this](SwipeDirection _direction) { OnSwipe(_direction); });
    area.AddComponent<TapListener>();
    // The bar is laid out in pixels, so that flying stars start where the character is seen.
    hud = &interfaceSystem->AddCanvas("InGame", 0);
    hud->scaleWithScreenSize = false;
    hud->constantScaleFactor = 1.0f;
    inputCallback =
        application->OnInputEvent.Subscribe([this](const Engine::InputEvent& _event) { OnKey(_event); });
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
        worldPass = pipeline->AddWorldPass(0, [this](Engine::Renderer& _renderer) { Draw(_renderer); });
}

void PlaySession::OnDestroy()
{
    if (Engine::Application* application = Engine::Application::Current())
        application->OnInputEvent.Unsubscribe(inputCallback);
    if (Engine::RenderPipeline* pipeline = Engine::RenderPipeline::Current())
        pipeline->RemovePass(worldPass);
    if (Engine::UI::UISystem* interfaceSystem = Engine::UI::UISystem::Current())
    {
        if (surface != nullptr)
            interfaceSystem->RemoveCanvas(*surface);
        if (hud != nullptr)
            interfaceSystem->RemoveCanvas(*hud);
    }
    surface = nullptr;
    hud = nullptr;
}

glm::vec2 PlaySession::PlayerOnScreen() const
{
    if (cube == nullptr || cube->Player() == nullptr)
        return glm::vec2(0.0f);
    const glm::vec3 mirrored =
        glm::vec3(Engine::SceneRenderer::MirrorX() * glm::vec4(cube->Player()->GetPosition(), 1.0f));
    const glm::ivec2 screen = hud->ScreenSize();
    return glm::vec2(camera.WorldToScreenPoint(mirrored, screen.x, screen.y));
}

void PlaySession::Play(const LevelDefinition& _level, std::optional<int> _seed)
{
    if (gameManager == nullptr && hud != nullptr)
    {
        background = BackgroundManager::Build();
        cube = GameCubeBuilder::Build();
        Engine::GameObject* host = Engine::GameObject::Create("GameManager");
        stepCounter = StarStepCounter::Build(*host, hud->Root());
        gameManager = host->AddComponent<GameManager>();
        gameManager->SetCube(cube);
        gameManager->SetStepCounter(stepCounter);
        Brindell::Zintar2::Tutorial::TutorialBuilder::Build(*gameManager, &hud->Root(), host);
        // The tutorial goes on with the chosen level within the same run: each level says so as it is set up.
        gameManager->OnLevelDefinitionUpdated.Subscribe(
            [this](const LevelDefinition& _played, auto&)
            {
                *out << "play: level " << _played.Id() << std::endl;
                // The backdrop takes the world's colours at the play angle.
                const auto* world = _played.GetTagValue("world") ? _played.World() : nullptr;
                const auto* theme = world != nullptr ? world->Theme() : nullptr;
                if (background != nullptr && theme != nullptr)
                {
                    background->ChangeGradient(theme->BackgroundGradient(), background->TRANSISITON_DURATION,
                                               true);
                    background->ChangeParticleColor(theme->ParticleColor(), background->TRANSISITON_DURATION);
                }
            });
        gameManager->starBonusOrigin = [this] { return PlayerOnScreen(); };
        gameManager->OnRoomEntered.Subscribe([this](int _room)
                                             { *out << "play: room " << _room << std::endl; });
        gameManager->OnRoomExited.Subscribe([this](int _room)
                                            { *out << "play: passed " << _room << std::endl; });
        // The continue offer is taken after a pause (early levels continue by themselves).
        gameManager->OnShowContinueRequested.Subscribe(
            [this](int)
            {
                state = State::Dead;
                deathTime = 0.0f;
            });
        gameManager->OnShowGameOverRequested.Subscribe(
            [this](int _rooms)
            {
                *out << "play: game over " << _rooms << std::endl;
                state = State::Over;
                gameOverRooms = _rooms;
            });
        gameManager->OnVictoryAnimationRequested.Subscribe([this](int _rooms, const auto&, const auto&)
                                                           { ShowVictory(_rooms); });
        // A level without stars ends without the victory animation.
        gameManager->OnVictoryEnded.Subscribe(
            [this](bool)
            {
                // The tutorial's victory leads straight into the chosen level.
                const LevelDefinition* played = gameManager->LevelDefinition();
                if (played != nullptr && played->Id() == GameManager::TUTORIAL_LEVEL_ID)
                {
                    *out << "play: tutorial done" << std::endl;
                    handingOver = true;
                }
                else
                    ShowVictory(gameManager->CurrentRoom() + 1);
            });
    }
    if (gameManager == nullptr)
        return;
    gameManager->overridingSeed = _seed;
    state = State::Playing;
    Brindell::Zintar2::FrontEnd::LevelsManager::SelectInItsTrack(_level);
    if (!Brindell::Zintar2::Tutorial::TutorialManager::HasSeenTutorial())
        Brindell::Zintar2::Tutorial::TutorialManager::StartTutorial();
    gameManager->StartLevel(&_level);
}

void PlaySession::Update()
{
    if (gameManager == nullptr)
        return;
    if (gameManager->IsGameOver() != wasGameOver && (state == State::Playing || state == State::Dead))
    {
        wasGameOver = gameManager->IsGameOver();
        // The tutorial's victory stops play until the chosen level's first room opens: no death.
        if (handingOver)
            handingOver = wasGameOver;
        else if (wasGameOver)
            *out << "play: death " << gameManager->CurrentRoom() << std::endl;
        else
            *out << "play: continue" << std::endl;
    }
    if (state != State::Dead)
        return;
    deathTime += Engine::Time::unscaledDeltaTime;
    if (deathTime < DEATH_PAUSE_SECONDS)
        return;
    state = State::Playing;
    gameManager->OnContinueCallback();
}

void PlaySession::OnKey(const Engine::InputEvent& _event)
{
    if (_event.type != Engine::InputEventType::KeyDown || _event.repeat)
        return;
    if (_event.key == Engine::Key::Space && gameManager != nullptr && state == State::Playing)
        gameManager->OnDoubleTapCallback();
    if (_event.key == Engine::Key::Return)
        Brindell::Zintar2::Tutorial::TutorialManager::ContinueWithClick();
    if (const std::optional<Token> direction = LetterDirection(_event.keyCode))
    {
        SwipeDirection swipe{};
        if (TokenExtensions::ExTryToSwipeDirection(*direction, swipe))
            OnSwipe(swipe);
    }
}

void PlaySession::OnSwipe(SwipeDirection _direction)
{
    if (gameManager == nullptr)
        return;
    if (state == State::Over)
    {
        // As the game-over screen closes: enough rooms for the first star make it a victory.
        const std::vector<int> thresholds = gameManager->starThresholdsModifier != nullptr
                                                ? gameManager->starThresholdsModifier->StarThresholds()
                                                : std::vector<int>{};
        const bool completed = !thresholds.empty() && gameOverRooms >= thresholds.front();
        gameManager->OnGameOverCallback(completed, gameOverRooms);
        if (state == State::Won)
            return;
    }
    if (state == State::Won || state == State::Over)
    {
        state = State::Playing;
        *out << "play: again" << std::endl;
        gameManager->Retry();
        return;
    }
    if (state == State::Playing)
        gameManager->OnSwipeCallback(_direction);
}

void PlaySession::ShowVictory(int _rooms)
{
    if (state == State::Won)
        return;
    *out << "play: victory " << _rooms << std::endl;
    state = State::Won;
    // Until the victory screen plays its own sounds.
    Brindell::Zintar2::App::AudioManager::PlaySound(Brindell::Zintar2::App::Sound::StarExplosion);
    cube->RefreshText("<color=#FFD54F>Level complete!</color>");
    cube->ShowText();
}

void PlaySession::Draw(Engine::Renderer& _renderer)
{
    _renderer.SetCamera(camera);
    Engine::DirectionalLight light;
    light.direction = {0.3f, -1.0f, 0.4f};
    _renderer.SetLight(light);
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    if (scenes == nullptr)
        return;
    // While a death plays backwards the scene is drawn through the rewind look.
    const float rewind = gameManager != nullptr ? gameManager->RewindFilterWeight() : 0.0f;
    const bool filtered = RewindFilter::Begin(_renderer, camera, rewind);
    Engine::SceneRenderer::Draw(_renderer, camera, *scenes, Engine::SceneRenderer::MirrorX());
    labels.Paint(_renderer, camera, *scenes, Engine::SceneRenderer::MirrorX());
    if (filtered)
        RewindFilter::End(_renderer, rewind);
}

} // namespace Brindell::Zintar2::App
