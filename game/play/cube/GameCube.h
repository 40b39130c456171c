// The playfield of one level: a cube of six room faces whose top face shows the current room, the
// character that walks from the middle of that face to a door and back, the room's sentence with its
// colour-blind door labels and lie mark, the timer frame and the death blocks. It holds no rules: the
// play manager calls it, and it turns, walks, hides and shows, and reports when a walk or a rewind ends.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/IUIElement.h"
#include "game/levels/RoomDescription.h"
#include "game/levels/Token.h"
#include "game/levels/modifiers/IPlayerAnimationModifier.h"
#include "game/levels/modifiers/IPortalModifier.h"
#include "game/levels/modifiers/IRuleModifier.h"
#include "game/levels/modifiers/ITokenColorModifier.h"
#include "game/play/cube/BlockGenerator.h"
#include "game/play/cube/CubeController.h"
#include "game/play/cube/MainCharacterController.h"
#include "game/play/cube/RoomManager.h"
#include "game/play/cube/RoundedSquare.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Brindell::Zintar2::Definitions
{
class CollectibleCharacterDefinition;
}

namespace Brindell::Zintar2::Game
{

class GameCube : public Engine::Component, public FrontEnd::IUIElement
{
  public:
    using Token = Levels::Generation::Token;
    using Room = Levels::Generation::RoomDescription;
    using Callback = std::function<void()>;

    static constexpr int FACE_COUNT = 6;
    static constexpr float LIAR_SPRITE_ALPHA = 0.25f;
    static constexpr float TEXT_HIDE_DURATION = 0.15f;
    static constexpr float PREVIOUS_ROOM_HIDE_DELAY = 0.15f;

    // ---- The authored parts (GameCubeBuilder puts them together). ----
    Engine::UI::WorldLabel* instructionText = nullptr;
    // The sentence's full size, and the height it keeps to between the counters and the far door: a rule of
    // many lines is drawn smaller rather than over them (world units).
    float instructionFontSize = 0.3f;
    float instructionMaxHeight = 1.0f;
    Engine::MeshRenderer* liarSprite = nullptr;
    Engine::Transform* timerEnd = nullptr;
    RoundedSquare* timer = nullptr;
    CubeController* cubeController = nullptr;
    float halfCubeDistance = 1.1f;
    std::array<RoomManager*, FACE_COUNT> roomManagers{};
    float roomApparitionDuration = 0.25f;
    Engine::GameObject* portalIndicator = nullptr;
    Engine::UI::WorldLabel* upPortalIndicator = nullptr;
    Engine::UI::WorldLabel* leftPortalIndicator = nullptr;
    Engine::UI::WorldLabel* downPortalIndicator = nullptr;
    Engine::UI::WorldLabel* rightPortalIndicator = nullptr;
    Engine::Transform* player = nullptr;
    Character::MainCharacterController* mainCharacter = nullptr;
    float characterDisplacementDuration = 0.3f;
    float characterAccelerationDuration = 0.2f;
    Character::BlockGenerator* blockGenerator = nullptr;

    // Where the character stands: nothing is the middle of the top face, a direction that door.
    Token playerPosition = Token::nothing;

    // The player's chosen character and how its model is made under the holder; while either is
    // missing the model in place stays.
    std::function<const Definitions::CollectibleCharacterDefinition*()> selectedCharacter;
    std::function<Character::MainCharacterController*(const Definitions::CollectibleCharacterDefinition&,
                                                      Engine::Transform& _player)>
        characterModelFactory;

    Engine::Transform* TimerEnd() const { return timerEnd; }
    RoundedSquare* Timer() const { return timer; }
    CubeController* GetCubeController() const { return cubeController; }
    Engine::Transform* Player() const { return player; }
    const std::shared_ptr<const Room>& GetRoomDescription() const { return roomDescription; }
    void SetRoomDescription(std::shared_ptr<const Room> _room) { roomDescription = std::move(_room); }

    // Face roles: which of the six faces is on top and on each side now.
    int CurrentRoom() const { return currentRoom; }
    int UpRoom() const { return upRoom; }
    int DownRoom() const { return downRoom; }
    int RightRoom() const { return rightRoom; }
    int LeftRoom() const { return leftRoom; }
    int BackRoom() const { return backRoom; }
    int PreviousRoom() const { return previousRoom; }
    RoomManager* CurrentRoomManager() const { return roomManagers[currentRoom]; }

    // ---- Rooms and texts. ----
    // Gives the level's colour mapping and door materials to all six faces.
    void InitializeAllRooms(Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                            const Levels::Modifiers::IPortalModifier* _portalModifier);
    // Every face hidden at once.
    void HideAllRoom();
    // Puts the room on the top face with its number, its sentence (through the rule modifier) and its
    // colour-blind labels, and clears the death blocks. Null modifiers take the plain behaviour.
    void RefreshRoom(Levels::Modifiers::IRuleModifier* _ruleModifier,
                     Levels::Modifiers::ITokenColorModifier* _tokenColorModifier,
                     const Levels::Modifiers::IPortalModifier* _portalModifier,
                     std::shared_ptr<const Room> _room, int _roomNumber);
    void RefreshText(const std::string& _text);
    // An empty sentence; the lie mark takes the plain colour of a missing door.
    void ClearText();
    void RefreshColorblindIndicators();
    void ShowRoom();
    void HideCurrentRoom(float _duration);
    void HidePreviousRoom(float _duration);
    void ShowRoomNumber();
    void ShowSolutions();
    void HideSolution();
    // Fades the sentence in (replaced by _overrideText when that is not empty), with the labels and,
    // in a lie room, the lie mark; hides them at once while the sentence may not show.
    void ShowText(const std::string& _overrideText = {});
    void HideText(bool _instant);
    void ShowColorblindIncdicator();
    void HideColorblindIndicator(bool _instant);

    // ---- Timer frame. ----
    // The elapsed share of the room's time.
    void FillTimer(float _percent);
    void ShowTimer();
    void HideTimer();

    // ---- Character. ----
    // One walk between the middle and a door (or a wait in place for nothing). See the cube's tests
    // for the timings.
    void MovePlayer(Token _direction, Callback _onMoveEndedCallback, bool _isLeaving, bool _isRewind,
                    bool _runBackwards, float _delay, Callback _onMoveStartCallback = {});
    // The entrance walk into the new top face, from the door opposite the one the character left by.
    void MovePlayerToCenter(const Levels::Modifiers::IPlayerAnimationModifier* _playerAnimationModifier,
                            Callback _onMoveEndedCallback);
    void RotateCharacter(Token _direction);
    // Updates the face roles after a move (the same quarter turn the cube makes).
    void ChangeRoomIndexPosition(Token _direction);
    void ResetPlayerPosition();
    void HidePlayer();
    void ShowPlayer();
    void UpdateCharacterCollectible();
    // The death explosion where the character stands.
    void KillPlayer();
    // The death played backwards, after the player accepted a continue.
    void Rewind(const Levels::Modifiers::IPlayerAnimationModifier* _playerAnimationModifier,
                Callback _onRewindEndedCallback);

    void UpdateVisibility() override;

    // Whether a walk is running.
    bool IsMoving() const { return moveSequence.IsActive(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetLiarAlpha(float _alpha);
    float LiarAlpha() const;
    bool RoomLies() const { return roomDescription != nullptr && roomDescription->IsALie(); }
    std::array<Engine::UI::WorldLabel*, 4> Indicators() const;
    // One fade per faded thing: a new fade of the same label or mark replaces the running one.
    void Fade(const Engine::Object* _target, std::function<float()> _getter,
              std::function<void(float)> _setter, float _alpha, float _duration);
    void FadeLabel(Engine::UI::WorldLabel* _label, float _alpha, float _duration);
    void FadeLiar(float _alpha, float _duration);
    void SetRun(float _from, float _to, float _duration, float _at);

    std::shared_ptr<const Room> roomDescription;
    Engine::Sequence moveSequence;
    std::map<const void*, Engine::Tween> fades;
    const Definitions::CollectibleCharacterDefinition* currentCharacterDefinition = nullptr;
    int currentRoom = 0;
    int downRoom = 1;
    int upRoom = 2;
    int rightRoom = 3;
    int leftRoom = 4;
    int backRoom = 5;
    int previousRoom = 0;
};

} // namespace Brindell::Zintar2::Game
