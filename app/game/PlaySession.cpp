// The room loop of a level on the cube: a right answer walks out, turns the cube and walks into the
// next room; a wrong one (or a timer that runs out when waiting is wrong) ends in the death blocks,
// then a continue rewinds them; the last room won shows the victory and the next swipe plays again.
#include "PlaySession.h"

#include "brindell/Collections/Runtime/Definitions/GameConfig.h"
#include "brindell/UI/Runtime/EventSystems/SwipeListener.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/DatabaseIds.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/TrackDatabase.h"
#include "game/levels/definitions/TrackDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"
#include "game/play/cube/GameCube.h"
#include "game/play/cube/GameCubeBuilder.h"

#include <algorithm>

namespace Zintar2Game
{

using Brindell::Collections::Definitions::GameConfig;
using Brindell::UI::EventSystems::SwipeDirection;
using Brindell::Zintar2::Definitions::DatabaseIds;
using Brindell::Zintar2::Definitions::LevelDefinition;
using Brindell::Zintar2::Definitions::TrackDatabase;
using Brindell::Zintar2::Definitions::TrackDefinition;
using Brindell::Zintar2::Game::GameCubeBuilder;
using Brindell::Zintar2::Game::TimerType;
using Brindell::Zintar2::Levels::Generation::Token;
using Brindell::Zintar2::Levels::Generation::TokenExtensions;

namespace
{
// How long the death shows before the continue rewinds it.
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

// With settings loaded, only a classic track of the configured variant counts; without them, the
// first classic track in the database's order that has a level does. Null or empty worlds are
// passed over, and a matching track without any level lets the search go on to the next. _error is
// written only on failure.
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

// Only connects the input and the frame callback. The cube is built by Start, and until then the
// state is Idle, in which swipes, keys and updates have no effect.
PlaySession::PlaySession(Engine::Application& _application, Engine::UI::UISystem& _interface,
                         std::ostream& _out)
    : application(_application), out(_out), interfaceSystem(_interface),
      camera(GameCubeBuilder::DefaultCamera())
{
    surface = &interfaceSystem.AddCanvas("PlaySurface", -10);
    Engine::UI::UIElement& area = surface->Root().AddChild("SwipeArea");
    area.rect.Stretch();
    auto& listener = area.AddComponent<Brindell::UI::EventSystems::SwipeListener>();
    listener.OnSwipeEvent().Subscribe([this](SwipeDirection _direction) { OnSwipe(_direction); });
    updateCallback = application.AddFrameCallback(Engine::FrameStage::Update, [this] { Update(); });
    inputCallback =
        application.OnInputEvent.Subscribe([this](const Engine::InputEvent& _event) { OnKey(_event); });
}

PlaySession::~PlaySession()
{
    // Both callbacks captured this, so they must be gone before the members are destroyed.
    application.RemoveFrameCallback(updateCallback);
    application.OnInputEvent.Unsubscribe(inputCallback);
    if (surface != nullptr)
        interfaceSystem.RemoveCanvas(*surface);
}

void PlaySession::Start(const LevelDefinition& _level, std::optional<int> _seed)
{
    // Only the address is kept, for the replay after a victory, so the level must outlive the
    // session.
    level = &_level;
    seed = _seed;
    gameManager.overridingSeed = _seed;
    gameManager.UpdateLevelDefinition(_level);
    // The cube and its rotation handler are made on the first Start and reused by replays;
    // subscribing again would run the handler twice for each turn.
    if (cube == nullptr)
    {
        cube = GameCubeBuilder::Build();
        rotationEnded = cube->GetCubeController()->OnRotationEnded.Subscribe(
            [this]
            {
                // Continues a right answer once the cube has turned. The state stays Moving until
                // the character reaches the centre and EnterRoom runs, so swipes during the walk
                // are ignored. When no room is left, ShowNextRoom has already declared the victory
                // and nothing more may follow.
                if (state != State::Moving || !ShowNextRoom())
                    return;
                cube->ShowPlayer();
                cube->MovePlayerToCenter(gameManager.playerAnimationModifier, [this] { EnterRoom(); });
            });
    }
    cube->InitializeAllRooms(gameManager.tokenColorModifier, gameManager.portalModifier);
    cube->HideAllRoom();
    cube->ResetPlayerPosition();
    cube->ShowPlayer();
    passedRooms = 0;
    out << "play: level " << _level.Id() << " rooms " << gameManager.LevelRoomCount() << std::endl;
    // The first room needs no turn or walk. EnterRoom must not follow a false result, as it would
    // replace Won with Playing.
    if (ShowNextRoom())
        EnterRoom();
}

// Returns false when the level is over, after calling Win itself. A room that cannot be generated
// and a missing description both count as the end.
bool PlaySession::ShowNextRoom()
{
    if (!gameManager.TryGenerateRoom() || gameManager.CurrentRoomDescription() == nullptr)
    {
        Win();
        return false;
    }
    const int index = gameManager.CurrentRoom();
    // The cube receives the index plus one, so index 0 is passed as 1, while the output line
    // prints the index itself.
    cube->RefreshRoom(gameManager.ruleModifier, gameManager.tokenColorModifier, gameManager.portalModifier,
                      gameManager.CurrentRoomDescription(), index + 1);
    cube->ShowRoom();
    cube->ShowRoomNumber();
    out << "play: room " << index << std::endl;
    return true;
}

void PlaySession::EnterRoom()
{
    cube->ShowText();
    if (gameManager.CurrentTimerType() != TimerType::none)
        cube->ShowTimer();
    // A level timer runs on across rooms: 10 seconds spent in the first room leave the second
    // starting at 10. Other timers start afresh in each room. With no room passed yet, a level
    // timer starts from zero too, which covers a replay.
    if (gameManager.CurrentTimerType() != TimerType::level || passedRooms == 0)
        elapsed = 0.0f;
    cube->FillTimer(0.0f);
    state = State::Playing;
}

// Time counts only while a room awaits its answer or a death is showing. Walks, turns and rewinds
// advance through the cube's callbacks, so they use up none of the player's time.
void PlaySession::Update()
{
    if (state == State::Playing && gameManager.CurrentTimerType() != TimerType::none)
    {
        elapsed += Engine::Time::deltaTime;
        // The lower bound prevents a division by zero. With a playTime of 4, an elapsed time of 1
        // fills the timer to 0.25.
        const float total = std::max(gameManager.playTime, 0.01f);
        cube->FillTimer(std::min(elapsed / total, 1.0f));
        // Running out of time is judged as the answer "wait", which is right in some rooms. It
        // goes straight to Answer, so control remapping does not touch it.
        if (elapsed >= total)
            Answer(Token::nothing);
    }
    else if (state == State::Dead)
    {
        deathTime += Engine::Time::deltaTime;
        if (deathTime >= DEATH_PAUSE_SECONDS)
            Continue();
    }
}

void PlaySession::OnKey(const Engine::InputEvent& _event)
{
    // Repeats are dropped so that a key held through a walk does not answer the next room as well.
    if (_event.type != Engine::InputEventType::KeyDown || _event.repeat)
        return;
    if (const std::optional<Token> direction = LetterDirection(_event.keyCode))
    {
        SwipeDirection swipe{};
        // Letters go through OnSwipe rather than Answer, so they are remapped and can start a
        // replay just as swipes do.
        if (TokenExtensions::ExTryToSwipeDirection(*direction, swipe))
            OnSwipe(swipe);
    }
}

void PlaySession::OnSwipe(SwipeDirection _direction)
{
    // After a victory the swipe is spent on restarting with the same level and seed argument; it
    // does not also answer the first room.
    if (state == State::Won && level != nullptr)
    {
        Start(*level, seed);
        return;
    }
    Token direction = TokenExtensions::FromSwipeDirection(_direction);
    // Remapping comes before the judgement, so both the validity check and the walk use the
    // remapped direction.
    if (gameManager.controlRemappingModifier != nullptr)
        direction = gameManager.controlRemappingModifier->RemapDirection(direction);
    Answer(direction);
}

void PlaySession::Answer(Token _direction)
{
    // Each room takes one answer; swipes made during a walk, a death or a rewind are dropped, not
    // queued.
    if (state != State::Playing)
        return;
    const bool valid = gameManager.IsDirectionValid(_direction);
    // Set before any walk starts, so that a state set by the walk's callback is not overwritten
    // here.
    state = State::Moving;
    cube->HideTimer();
    const bool backwards = gameManager.playerAnimationModifier != nullptr &&
                           gameManager.playerAnimationModifier->ShouldPlayerRunBackwards();
    if (!valid)
    {
        // The character walks into the wrong door (or stays, when it waited) and bursts there.
        cube->MovePlayer(
            _direction, [this] { Die(); }, true, false, backwards, 0.0f);
        return;
    }
    // Counted before the next room is requested, so the victory total includes the last room and
    // EnterRoom lets a level timer run on.
    ++passedRooms;
    out << "play: passed " << gameManager.CurrentRoom() << std::endl;
    cube->HideText(false);
    // A right wait uses no door and turns nothing, so the rotation handler will not carry on from
    // here. The callback shows and enters the next room itself.
    if (_direction == Token::nothing)
    {
        cube->MovePlayer(
            Token::nothing,
            [this]
            {
                cube->HideCurrentRoom(0.0f);
                cube->ChangeRoomIndexPosition(Token::nothing);
                if (ShowNextRoom())
                    EnterRoom();
            },
            false, false, backwards, 0.0f);
        return;
    }
    // The callback only starts the turn; the handler subscribed in Start does the rest. For up:
    // walk up, hide the character, rotate, show the next room, walk to the centre, then EnterRoom.
    cube->MovePlayer(
        _direction,
        [this, _direction]
        {
            cube->HidePlayer();
            cube->ChangeRoomIndexPosition(_direction);
            cube->GetCubeController()->Rotate(_direction, -1.0f, 0.15f);
            cube->HidePreviousRoom(0.25f);
        },
        true, false, backwards, 0.0f);
}

void PlaySession::Die()
{
    // From here Update counts the pause and then calls Continue, with no input needed.
    state = State::Dead;
    deathTime = 0.0f;
    cube->KillPlayer();
    cube->ShowSolutions();
    out << "play: death " << gameManager.CurrentRoom() << std::endl;
}

void PlaySession::Continue()
{
    // Leaving Dead at once matters: deathTime is still past the limit, so the next Update would
    // call Continue again. No new room is requested, so the player retries the same one with
    // passedRooms unchanged.
    state = State::Rewinding;
    cube->HideSolution();
    out << "play: continue" << std::endl;
    cube->Rewind(gameManager.playerAnimationModifier, [this] { EnterRoom(); });
}

// Reached only through ShowNextRoom. The text is shown again because a right answer hid it, and
// the state stays Won until a swipe calls Start.
void PlaySession::Win()
{
    state = State::Won;
    cube->HideTimer();
    cube->RefreshText("<color=#FFD54F>Level complete!</color>");
    cube->ShowText();
    out << "play: victory " << passedRooms << std::endl;
}

void PlaySession::Draw(Engine::Renderer& _renderer)
{
    Engine::DirectionalLight light;
    light.direction = {0.3f, -1.0f, 0.4f};
    _renderer.SetLight(light);
    Engine::SceneManager* scenes = Engine::SceneManager::Current();
    if (scenes == nullptr)
        return;
    Engine::SceneRenderer::Draw(_renderer, camera, *scenes, Engine::SceneRenderer::MirrorX());
    // Painted after the scene, with the same camera and mirroring, so that the labels line up with
    // the mirrored objects they belong to.
    labels.Paint(_renderer, camera, *scenes, Engine::SceneRenderer::MirrorX());
}

} // namespace Zintar2Game
