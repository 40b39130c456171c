/*
 * Runs the playing cube: it fills and shows the room on top, fades the texts and indicators, and
 * walks the player between the centre and a side. The room indexes say which room manager lies on
 * which face, and ChangeRoomIndexPosition has to shift them before RefreshRoom or ShowRoom
 * addresses the new top. playerPosition is nothing at the centre, or else the side reached;
 * MovePlayer flips it when a walk completes, and MovePlayerToCenter and Rewind start from it.
 * KillPlayer swaps the figure for blocks, and Rewind waits for their replay before ShowPlayer
 * brings it back.
 */
#include "game/play/cube/GameCube.h"

#include "brindell/I18n/Runtime/RichTextLabelExtensions.h"
#include "engine/tween/Tweens.h"
#include "game/app/AudioManager.h"
#include "game/frontend/UIElementsVisibilityManager.h"
#include "game/levels/TokenExtensions.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/settings/GlobalSettings.h"
#include "game/levels/settings/GlobalSettingsManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace Brindell::Zintar2::Game
{

using App::Ambiance;
using App::AudioManager;
using App::Sound;
using FrontEnd::UIElements;
using FrontEnd::UIElementsVisibilityManager;
using Levels::Generation::TokenExtensions;
using Token = Levels::Generation::Token;

namespace
{
constexpr float AMBIANCE_DURATION = 0.25f;

bool IsDirection(Token _token)
{
    return _token == Token::up || _token == Token::right || _token == Token::down || _token == Token::left;
}

// A color outside this list leaves its direction without a label; white, used when there is no
// room description, is one of those.
bool HasColorblindLabel(Token _color)
{
    return _color == Token::red || _color == Token::blue || _color == Token::yellow ||
           _color == Token::green || _color == Token::rainbow;
}
} // namespace

// ---- Lifecycle ----

void GameCube::Awake()
{
    if (blockGenerator != nullptr)
        blockGenerator->PreloadBlocks(GetTransform().GetParent());
}

void GameCube::OnEnable()
{
    // Registration follows the enabled state, so OnDisable has to undo exactly this call.
    UIElementsVisibilityManager::RegisterElement(*this);
}

void GameCube::OnDisable()
{
    UIElementsVisibilityManager::UnregisterElement(*this);
}

void GameCube::OnDestroy()
{
    if (blockGenerator != nullptr)
        blockGenerator->DeactivateBlocks();
}

void GameCube::UpdateVisibility()
{
    // This step hides what is no longer allowed but doesn't bring anything back; an element
    // allowed again appears at the next ShowTimer or ShowText.
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::Timer))
        HideTimer();
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::InstructionText))
        HideText(true);
}

// ---- Rooms and texts ----

void GameCube::InitializeAllRooms(Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                                  const Levels::Modifiers::IPortalModifier* _portalModifier)
{
    // The modifiers go to the rooms on all faces, not just the top one, because each of them can
    // come on top after a turn.
    for (RoomManager* room : roomManagers)
        if (room != nullptr)
        {
            room->tokenColorModifier = _tokenColorModifier;
            room->portalModifier = _portalModifier;
        }
}

void GameCube::HideAllRoom()
{
    for (RoomManager* room : roomManagers)
        if (room != nullptr)
            room->Hide(Token::nothing, 0.0f, 0.0f);
}

void GameCube::RefreshRoom(Levels::Modifiers::IRuleModifier* _ruleModifier,
                           Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                           const Levels::Modifiers::IPortalModifier* _portalModifier,
                           std::shared_ptr<const Room> _room, int _roomNumber)
{
    if (portalIndicator != nullptr)
        portalIndicator->SetActive(_portalModifier != nullptr &&
                                   _portalModifier->ShouldShowColorblindIndicators());
    // The description is stored before the indicators are refreshed, because they take their
    // colors from it.
    roomDescription = std::move(_room);
    RefreshColorblindIndicators();
    if (RoomManager* top = CurrentRoomManager())
        top->SetDescription(roomDescription, _roomNumber);
    std::string sentence =
        roomDescription != nullptr ? roomDescription->GetSentence(_tokenColorModifier) : "";
    // The rule modifier gets its turn even when there is no room and the sentence is empty, so it
    // can still supply a text.
    if (_ruleModifier != nullptr)
        sentence = _ruleModifier->TransformRoomDescriptionSentence(_roomNumber, std::move(sentence));
    RefreshText(sentence);
    if (blockGenerator != nullptr)
        blockGenerator->ClearBlocks();
}

void GameCube::RefreshText(const std::string& _text)
{
    if (instructionText == nullptr)
        return;
    // The full size is restored before measuring; otherwise a text shrunk for the last room would
    // stay small and shrink again.
    instructionText->fontSize = instructionFontSize;
    Internationalization::RichTextLabelExtensions::SetLocalizedText(*instructionText, _text);
    const float height = instructionText->MeasuredHeight();
    // The size is scaled by how far the text overshoots: with a size of 10, a limit of 4 and a
    // measured height of 5, it becomes 8. A text that fits keeps the full size.
    if (height > instructionMaxHeight && height > 0.0f)
        instructionText->fontSize = instructionFontSize * instructionMaxHeight / height;
}

void GameCube::ClearText()
{
    RefreshText({});
    if (liarSprite == nullptr)
        return;
    // The clear color stands in when no settings are loaded.
    Engine::Color color = Engine::Color::Clear();
    if (const auto* settings = Settings::GlobalSettingsManager::Configuration())
        color = settings->GetColorFor(Token::transparent, false);
    Engine::MaterialPropertyBlock block;
    // The block is read, changed and written back, so the sprite's other properties survive.
    liarSprite->GetPropertyBlock(block);
    block.SetColor("_Color", color);
    liarSprite->SetPropertyBlock(block);
}

std::array<Engine::UI::WorldLabel*, 4> GameCube::Indicators() const
{
    // RefreshColorblindIndicators pairs these by position with its own list of directions, so both
    // have to keep the order up, down, left, right.
    return {upPortalIndicator, downPortalIndicator, leftPortalIndicator, rightPortalIndicator};
}

void GameCube::RefreshColorblindIndicators()
{
    const std::array<Token, 4> directions = {Token::up, Token::down, Token::left, Token::right};
    const auto labels = Indicators();
    for (std::size_t i = 0; i < labels.size(); ++i)
    {
        Engine::UI::WorldLabel* label = labels[i];
        if (label == nullptr)
            continue;
        const Token color =
            roomDescription != nullptr ? roomDescription->GetColorForDirection(directions[i]) : Token::white;
        const bool shown = HasColorblindLabel(color);
        // The active state decides which labels can be seen at all; the fades change the alpha of
        // all four regardless.
        label->GetGameObject().SetActive(shown);
        if (shown)
            Internationalization::RichTextLabelExtensions::SetLocalizedText(
                *label, TokenExtensions::ExI18nValue(color));
    }
}

void GameCube::ShowRoom()
{
    if (RoomManager* top = CurrentRoomManager())
        top->Show(Token::nothing, roomApparitionDuration);
}

void GameCube::HideCurrentRoom(float _duration)
{
    if (RoomManager* top = CurrentRoomManager())
        top->Hide(Token::nothing, _duration, 0.0f);
}

void GameCube::HidePreviousRoom(float _duration)
{
    // previousRoom is set by ChangeRoomIndexPosition, so this belongs after that call, when the
    // room that was on top has moved to a side.
    if (RoomManager* previous = roomManagers[previousRoom])
        previous->Hide(Token::nothing, _duration, PREVIOUS_ROOM_HIDE_DELAY);
}

void GameCube::ShowRoomNumber()
{
    if (RoomManager* top = CurrentRoomManager())
        top->ShowRoomNumber();
}

void GameCube::ShowSolutions()
{
    if (RoomManager* top = CurrentRoomManager())
        top->ShowSolutions();
}

void GameCube::HideSolution()
{
    if (RoomManager* top = CurrentRoomManager())
        top->HideSolutions();
}

// Keeps one fade per target, found by its address: a new fade kills the one before it, so a hide
// and a show can't pull the same alpha two ways. The tween takes its start from the getter, which
// lets an interrupted fade continue from the alpha it had reached.
void GameCube::Fade(const Engine::Object* _target, std::function<float()> _getter,
                    std::function<void(float)> _setter, float _alpha, float _duration)
{
    auto running = fades.find(_target);
    if (running != fades.end())
        running->second.Kill();
    // A duration of 0 or less sets the value within this call, without a tween. The instant hides
    // and the reset in ShowColorblindIncdicator rely on that.
    if (_duration <= 0.0f)
    {
        _setter(_alpha);
        fades.erase(_target);
        return;
    }
    fades[_target] =
        Engine::Tweens::To<float>(std::move(_getter), std::move(_setter), _alpha, _duration).SetLink(_target);
}

void GameCube::FadeLabel(Engine::UI::WorldLabel* _label, float _alpha, float _duration)
{
    if (_label != nullptr)
        Fade(
            _label, [_label] { return _label->Alpha(); },
            [_label](float _value) { _label->SetAlpha(_value); }, _alpha, _duration);
}

float GameCube::LiarAlpha() const
{
    // Until a color has been written to the block, the sprite counts as white and so as fully
    // opaque.
    return liarSprite != nullptr ? liarSprite->PropertyBlock().GetColor("_Color", Engine::Color::White()).a
                                 : 0.0f;
}

void GameCube::SetLiarAlpha(float _alpha)
{
    if (liarSprite == nullptr)
        return;
    Engine::MaterialPropertyBlock block;
    liarSprite->GetPropertyBlock(block);
    // The color is read back first so that a fade changes the alpha and keeps the tint set
    // earlier.
    Engine::Color color = block.GetColor("_Color", Engine::Color::White());
    color.a = _alpha;
    block.SetColor("_Color", color);
    liarSprite->SetPropertyBlock(block);
}

void GameCube::FadeLiar(float _alpha, float _duration)
{
    if (liarSprite != nullptr)
        Fade(
            liarSprite, [this] { return LiarAlpha(); }, [this](float _value) { SetLiarAlpha(_value); },
            _alpha, _duration);
}

void GameCube::ShowText(const std::string& _overrideText)
{
    // A text that may not be shown is hidden at once, which also ends a fade-in still under way.
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::InstructionText))
    {
        HideText(true);
        return;
    }
    // An empty override keeps the text that RefreshRoom put in place.
    if (!_overrideText.empty())
        RefreshText(_overrideText);
    FadeLabel(instructionText, 1.0f, roomApparitionDuration);
    ShowColorblindIncdicator();
    if (RoomLies())
        FadeLiar(LIAR_SPRITE_ALPHA, roomApparitionDuration);
}

void GameCube::HideText(bool _instant)
{
    const float duration = _instant ? 0.0f : TEXT_HIDE_DURATION;
    FadeLabel(instructionText, 0.0f, duration);
    HideColorblindIndicator(_instant);
    if (RoomLies())
        FadeLiar(0.0f, duration);
}

void GameCube::ShowColorblindIncdicator()
{
    for (Engine::UI::WorldLabel* label : Indicators())
    {
        // The instant fade to 0 stops a running fade and makes the labels appear from nothing each
        // time, whereas the instruction text continues from its current alpha.
        FadeLabel(label, 0.0f, 0.0f);
        FadeLabel(label, 1.0f, roomApparitionDuration);
    }
}

void GameCube::HideColorblindIndicator(bool _instant)
{
    for (Engine::UI::WorldLabel* label : Indicators())
        FadeLabel(label, 0.0f, _instant ? 0.0f : TEXT_HIDE_DURATION);
}

// ---- Timer frame ----

void GameCube::FillTimer(float _percent)
{
    if (timer == nullptr)
        return;
    timer->SetFillAmount(_percent);
    // The end marker is placed from the unfilled share: a fill of 0.25 asks for the point at 0.75.
    // The fill is set first, so the point is read from the updated frame.
    if (timerEnd != nullptr)
        timerEnd->SetLocalPosition(timer->GetCurrentPoint(1.0f - _percent));
}

void GameCube::ShowTimer()
{
    if (!UIElementsVisibilityManager::CanBeVisible(UIElements::Timer))
    {
        HideTimer();
        return;
    }
    if (timer != nullptr)
        timer->GetGameObject().SetActive(true);
    if (timerEnd != nullptr)
        timerEnd->GetGameObject().SetActive(true);
}

void GameCube::HideTimer()
{
    if (timer != nullptr)
        timer->GetGameObject().SetActive(false);
    if (timerEnd != nullptr)
        timerEnd->GetGameObject().SetActive(false);
}

// ---- Character ----

void GameCube::RotateCharacter(Token _direction)
{
    if (player == nullptr || !IsDirection(_direction))
        return;
    static constexpr float kDegrees[4] = {0.0f, 90.0f, 180.0f, -90.0f};
    // The token's value is the index, so up, right, down and left have to be 0 to 3 in that order.
    // The direction check above keeps other tokens from reading past the table.
    const float degrees = kDegrees[static_cast<int>(_direction)];
    player->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}

// Adds a change of run amount to the sequence MovePlayer has just created, starting _at seconds
// into it. The character is looked up at each step, so a model swapped in by ShowPlayer during a
// rewind receives the values too.
void GameCube::SetRun(float _from, float _to, float _duration, float _at)
{
    moveSequence.Insert(_at, Engine::Tweens::Float(_from, _to, _duration,
                                                   [this](float _value)
                                                   {
                                                       if (mainCharacter != nullptr)
                                                           mainCharacter->Run(_value);
                                                   })
                                 .SetEase(Engine::Ease::Linear));
}

// Turns the player at once, then after _delay walks it half a cube and updates playerPosition at
// the end. Facing and walking are separate: a rewind given right faces right and walks left, while
// _runBackwards given right faces left and walks right. Without a player nothing is started and
// neither callback runs.
void GameCube::MovePlayer(Token _direction, Callback _onMoveEndedCallback, bool _isLeaving, bool _isRewind,
                          bool _runBackwards, float _delay, Callback _onMoveStartCallback)
{
    if (player == nullptr)
        return;
    moveSequence = Engine::Tweens::NewSequence();
    moveSequence.SetLink(&player->GetGameObject());
    RotateCharacter(_runBackwards ? TokenExtensions::ExGetOppositeDirection(_direction) : _direction);
    const Token walking = _isRewind ? TokenExtensions::ExGetOppositeDirection(_direction) : _direction;
    // Rewind passes ShowPlayer here, so the figure stays hidden until the delay is over.
    if (_onMoveStartCallback)
        moveSequence.InsertCallback(_delay, _onMoveStartCallback);

    if (IsDirection(walking))
    {
        const glm::vec3 step = TokenExtensions::ExtGetOrientationVector(walking) * halfCubeDistance;
        // The move is relative, so it starts from wherever the player stands. A leaving walk
        // gathers speed and an arriving one slows down, in step with the run amounts below.
        moveSequence.Insert(_delay, Engine::Tweens::LocalMove(*player, step, characterDisplacementDuration)
                                        .SetRelative()
                                        .SetEase(_isLeaving ? Engine::Ease::InQuad : Engine::Ease::OutQuad));
        // The sign tells whether the body points along the walk (1) or against it (-1). A rewind
        // flips it again further down: with _runBackwards as well, the two reversals cancel and
        // the run plays forwards, because the figure then faces the way it walks.
        const float facing = _runBackwards ? -1.0f : 1.0f;
        if (_isLeaving)
        {
            moveSequence.InsertCallback(_delay,
                                        [this, facing]
                                        {
                                            if (mainCharacter != nullptr)
                                                mainCharacter->Run(facing * 0.5f);
                                            AudioManager::PlaySound(Sound::Run);
                                        });
            // Leaving starts at half a run and reaches the full run after the acceleration time.
            SetRun(facing * 0.5f, facing, characterAccelerationDuration, _delay);
        }
        else
        {
            // A rewind walks back while facing the way it went: the run plays backwards throughout.
            const float start = _isRewind ? -facing : facing;
            moveSequence.InsertCallback(_delay,
                                        [this, start, _isRewind]
                                        {
                                            if (mainCharacter != nullptr)
                                                mainCharacter->Run(start);
                                            AudioManager::PlaySound(_isRewind ? Sound::RunInverse
                                                                              : Sound::Run);
                                            // The walk begins when the block replay is over, so
                                            // its gathering sound is cut here.
                                            if (_isRewind)
                                                AudioManager::StopSound(Sound::BlockExplosionInverse);
                                        });
            // The slowdown fills the last part of the walk: with a displacement of 0.5, an
            // acceleration of 0.2 and no delay it runs from 0.3 to 0.5 and ends at half a run.
            SetRun(start, start * 0.5f, characterAccelerationDuration,
                   characterDisplacementDuration - characterAccelerationDuration + _delay);
        }
    }
    else
    {
        // An empty callback makes the sequence as long as a real walk, so the completion step
        // comes after the same time when there is no direction to walk in.
        moveSequence.InsertCallback(characterDisplacementDuration + _delay, [] {});
    }

    moveSequence.OnComplete(
        [this, walking, _isRewind, onEnded = std::move(_onMoveEndedCallback)]
        {
            // A walk from the centre ends on the side walked to, and a walk from a side ends at
            // the centre. With a token that is not a direction and the player at the centre, the
            // position stays nothing if that token is nothing.
            playerPosition = playerPosition == Token::nothing ? walking : Token::nothing;
            if (mainCharacter != nullptr)
                mainCharacter->SetToIdle();
            AudioManager::StopSound(_isRewind ? Sound::RunInverse : Sound::Run);
            if (_isRewind)
                AudioManager::SetAmbiance(Ambiance::Game, AMBIANCE_DURATION);
            // The caller is told last, when the position, the idle pose and the sounds are
            // settled, so it can start the next move from here.
            if (onEnded)
                onEnded();
        });
}

void GameCube::MovePlayerToCenter(const Levels::Modifiers::IPlayerAnimationModifier* _playerAnimationModifier,
                                  Callback _onMoveEndedCallback)
{
    if (player == nullptr)
        return;
    const Token direction = playerPosition;
    // The player jumps to the opposite side before walking in. With a half distance of 1 and a
    // player on the right, x goes from 1 to -1, and the walk to the right then ends at 0. At the
    // centre there is no jump.
    if (IsDirection(direction))
        player->SetLocalPosition(player->GetLocalPosition() -
                                 TokenExtensions::ExtGetOrientationVector(direction) *
                                     (2.0f * halfCubeDistance));
    const bool backwards =
        _playerAnimationModifier != nullptr && _playerAnimationModifier->ShouldPlayerRunBackwards();
    MovePlayer(direction, std::move(_onMoveEndedCallback), false, false, backwards, 0.0f);
}

void GameCube::ChangeRoomIndexPosition(Token _direction)
{
    // Saved before the turn overwrites it, because HidePreviousRoom needs the room that was on
    // top.
    previousRoom = currentRoom;
    // A quarter turn moves four roles round one step: the face on the side moved to comes on top, the top
    // goes to the opposite side, that side goes underneath and the bottom comes up on the side moved to.
    const auto turn = [](int& _top, int& _toward, int& _bottom, int& _away)
    {
        // The old top is kept aside because the next line overwrites it, and it is needed last.
        const int oldTop = _top;
        _top = _toward;
        _toward = _bottom;
        _bottom = _away;
        _away = oldTop;
    };
    switch (_direction)
    {
    case Token::up:
        // With rooms 0 on top, 1 up, 2 back and 3 down, this gives 1 on top, 2 up, 3 back and 0
        // down. The left and right rooms lie on the axis of the turn and keep their places.
        turn(currentRoom, upRoom, backRoom, downRoom);
        break;
    case Token::down:
        turn(currentRoom, downRoom, backRoom, upRoom);
        break;
    case Token::right:
        turn(currentRoom, rightRoom, backRoom, leftRoom);
        break;
    case Token::left:
        turn(currentRoom, leftRoom, backRoom, rightRoom);
        break;
    default:
        break;
    }
}

void GameCube::ResetPlayerPosition()
{
    if (player != nullptr)
    {
        // The height is kept; just the two walking axes return to 0.
        glm::vec3 position = player->GetLocalPosition();
        position.x = 0.0f;
        position.z = 0.0f;
        player->SetLocalPosition(position);
    }
    playerPosition = Token::nothing;
}

void GameCube::HidePlayer()
{
    if (player != nullptr)
        player->GetGameObject().SetActive(false);
}

void GameCube::ShowPlayer()
{
    // The model is brought up to date before the player is activated, so the old character doesn't
    // appear first.
    UpdateCharacterCollectible();
    if (player != nullptr)
        player->GetGameObject().SetActive(true);
    if (blockGenerator != nullptr)
        blockGenerator->DeactivateBlocks();
}

void GameCube::UpdateCharacterCollectible()
{
    if (!selectedCharacter || !characterModelFactory || player == nullptr)
        return;
    const Definitions::CollectibleCharacterDefinition* selected = selectedCharacter();
    // Definitions are compared by address, so showing the same character again builds nothing.
    if (selected == nullptr || selected == currentCharacterDefinition)
        return;
    Character::MainCharacterController* model = characterModelFactory(*selected, *player);
    if (model == nullptr)
        return; // the model in place stays rather than leaving no character at all
    // Recorded after the model has been built, so a failed build is tried again at the next
    // ShowPlayer.
    currentCharacterDefinition = selected;
    // The old model is destroyed once its replacement exists. The test for the same object keeps a
    // factory that returns the model in place from having it destroyed.
    if (mainCharacter != nullptr && mainCharacter != model)
        Engine::Object::Destroy(&mainCharacter->GetGameObject());
    mainCharacter = model;
    model->GetTransform().SetLocalPosition(selected->InGameOffsetPosition());
    // The model gets no turn of its own; the player transform above it carries the facing set by
    // RotateCharacter.
    model->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void GameCube::KillPlayer()
{
    // The walk is stopped first so that the blocks start from where the player was caught.
    // playerPosition is left as it is, because Rewind uses it to choose between waiting and
    // walking back.
    moveSequence.Kill();
    if (blockGenerator != nullptr && player != nullptr)
        blockGenerator->GenerateBlock(
            player->GetPosition(), TokenExtensions::ExtGetOrientationVector(playerPosition),
            mainCharacter != nullptr ? mainCharacter->CharacterMaterial() : nullptr);
    AudioManager::PlaySound(Sound::BlockExplosion);
    // Hiding comes last, after the position and material have been handed to the block generator.
    HidePlayer();
}

void GameCube::Rewind(const Levels::Modifiers::IPlayerAnimationModifier* _playerAnimationModifier,
                      Callback _onRewindEndedCallback)
{
    // The returned time is used as the delay for everything that follows the replay; without a
    // generator it is 0.
    const float replay = blockGenerator != nullptr ? blockGenerator->Rewind() : 0.0f;
    AudioManager::SetAmbiance(Ambiance::Rewind, AMBIANCE_DURATION);
    // The gathering sound ends with the replay.
    const float soundDelay = std::max(0.0f, replay - AudioManager::SoundLength(Sound::BlockExplosionInverse));
    Engine::Tweens::DelayedCall(
        soundDelay, [] { AudioManager::PlaySound(Sound::BlockExplosionInverse); }, true)
        .SetLink(this);
    // At the centre there is no way to walk back, so this branch does what the walk would
    // otherwise do: it stops the sound, shows the player, restores the ambiance and reports the
    // end.
    if (playerPosition == Token::nothing)
    {
        Engine::Tweens::DelayedCall(
            replay,
            [this, onEnded = std::move(_onRewindEndedCallback)]
            {
                AudioManager::StopSound(Sound::BlockExplosionInverse);
                ShowPlayer();
                AudioManager::SetAmbiance(Ambiance::Game, AMBIANCE_DURATION);
                if (onEnded)
                    onEnded();
            },
            true)
            .SetLink(this);
        return;
    }
    const bool backwards =
        _playerAnimationModifier != nullptr && _playerAnimationModifier->ShouldPlayerRunBackwards();
    // The player stands on a side, so it appears there after the replay and walks back to the
    // centre. MovePlayer's completion step restores the ambiance and clears playerPosition.
    MovePlayer(playerPosition, std::move(_onRewindEndedCallback), false, true, backwards, replay,
               [this] { ShowPlayer(); });
}

} // namespace Brindell::Zintar2::Game
