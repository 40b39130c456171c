/*
 * Builds the playfield as one tree under an inactive root. The six faces hang from the turning
 * cube, while the character, sentence, labels, timer frame and death blocks hang from the root
 * beside it and so do not turn with it. Build places pieces with Child, gives them a mesh with
 * Draw or a text with Label, and stores on the GameCube the pointers it works with. The root is
 * switched on last, once those pointers are set.
 */
#include "game/play/cube/GameCubeBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRendererComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/app/collectibles/CollectibleLooks.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/settings/GameMaterials.h"
#include "game/play/cube/CharacterBuilder.h"
#include "game/play/cube/QuaternionsUtils.h"
#include "game/profile/PlayerState.h"
#include "game/profile/PlayerStateManager.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Brindell::Zintar2::Game
{

using App::GameMaterials;
using Definitions::CollectibleType;
using Levels::Generation::Token;
using Utils::QuaternionsUtils;

namespace
{
// The arrow that points down onto a right door: a shaft and a head, seen from above.
std::vector<glm::vec2> ArrowOutline()
{
    // Counter-clockwise seen from +Y, in (x, z): the head points to -Z.
    std::vector<glm::vec2> outline = {{-0.09f, 0.5f}, {0.09f, 0.5f},   {0.09f, 0.02f}, {0.26f, 0.02f},
                                      {0.0f, -0.5f},  {-0.26f, 0.02f}, {-0.09f, 0.02f}};
    // Handed over in reverse: the points then run counter-clockwise with x to the right and z
    // upwards, from (-0.09, 0.02) through (-0.26, 0.02) and the tip at (0, -0.5) to (0.26, 0.02).
    return {outline.rbegin(), outline.rend()};
}

// One set of meshes for all doors, blocks and cubes; size differences come from the scale given to
// Draw, so a change here shows wherever the mesh is used.
struct SharedLook
{
    // RoundedBox takes half extents: 2.6 / 2 = 1.3 each way puts the body's top at TOP, where the
    // faces are hung.
    std::shared_ptr<const Engine::Mesh> body = Shape(
        Engine::MeshShapes::RoundedBox(glm::vec3(GameCubeBuilder::CUBE_SIDE / 2.0f), 0.16f, 12, "CubeBody"));
    std::shared_ptr<const Engine::Mesh> door =
        Shape(Engine::MeshShapes::RoundedBox({0.31f, 0.045f, 0.105f}, 0.04f, 6, "Door"));
    std::shared_ptr<const Engine::Mesh> quad = std::make_shared<Engine::Mesh>(Engine::Mesh::Quad(1.0f, 1.0f));
    std::shared_ptr<const Engine::Mesh> arrow =
        Shape(Engine::MeshShapes::Extrude(ArrowOutline(), 0.16f, 0.0f, "Arrow"));
    std::shared_ptr<const Engine::Mesh> block =
        Shape(Engine::MeshShapes::RoundedBox(glm::vec3(0.5f), 0.14f, 4, "Block"));
    std::shared_ptr<const Engine::Mesh> marker =
        Shape(Engine::MeshShapes::RoundedBox(glm::vec3(0.5f), 0.2f, 4, "TimerEnd"));

    static std::shared_ptr<const Engine::Mesh> Shape(Engine::Mesh _mesh)
    {
        return std::make_shared<Engine::Mesh>(std::move(_mesh));
    }
};

// The look of the player's chosen collectible of that type; empty before a profile exists.
std::string SelectedId(CollectibleType _type)
{
    auto* state = SaveSystem::PlayerStateManager::PlayerState();
    const auto* selected =
        state != nullptr ? state->GetSelectedCollectible<Definitions::CollectibleDefinition>(_type) : nullptr;
    // Also empty when a profile exists but has nothing selected for this type.
    return selected != nullptr ? App::CollectibleLooks::LookName(*selected) : std::string();
}

// The meshes are made on the first call and kept until the program ends.
const SharedLook& Look()
{
    static const SharedLook look;
    return look;
}

Engine::GameObject* Child(Engine::GameObject& _parent, const char* _name, const glm::vec3& _position,
                          const glm::quat& _rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
{
    Engine::GameObject* object = Engine::GameObject::Create(_name, &_parent);
    object->GetTransform().SetLocalPosition(_position);
    object->GetTransform().SetLocalRotation(_rotation);
    return object;
}

// The scale goes on the object itself and its children would inherit it, so drawn parts with their
// own size get an object of their own under the door or arrow.
Engine::MeshRenderer* Draw(Engine::GameObject& _object, const std::shared_ptr<const Engine::Mesh>& _mesh,
                           const std::shared_ptr<const Engine::Material>& _material, const glm::vec3& _scale)
{
    _object.GetTransform().SetLocalScale(_scale);
    auto* renderer = _object.AddComponent<Engine::MeshRenderer>();
    renderer->mesh = _mesh;
    renderer->SetSharedMaterial(_material);
    return renderer;
}

Engine::UI::WorldLabel* Label(Engine::GameObject& _parent, const char* _name, const glm::vec3& _position,
                              float _size)
{
    Engine::GameObject* object = Child(_parent, _name, _position);
    auto* label = object->AddComponent<Engine::UI::WorldLabel>();
    label->fontSize = _size;
    return label;
}

// Set on the holder and not on the model, so a character that characterModelFactory makes there
// later gets the same size.
constexpr float CHARACTER_SCALE = 1.35f;

// Lying flat on the face: the quad's +Z normal turned to +Y.
const glm::quat kFlat = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));

// Works in the face's own axes, +Y out of the cube: up is +Z, down -Z, right +X, and any other
// token counts as left. An up door at distance 1.1 stands at (0, 0.02, 1.1).
Portal* BuildDoor(Engine::GameObject& _face, Token _direction, float _distance)
{
    const glm::vec3 outward = _direction == Token::up      ? glm::vec3(0, 0, 1)
                              : _direction == Token::down  ? glm::vec3(0, 0, -1)
                              : _direction == Token::right ? glm::vec3(1, 0, 0)
                                                           : glm::vec3(-1, 0, 0);
    Engine::GameObject* door = Child(_face, "Portal", outward * _distance + glm::vec3(0.0f, 0.02f, 0.0f));
    auto* portal = door->AddComponent<Portal>();
    portal->direction = _direction;
    // Left and right doors are the same door turned a quarter.
    const bool alongX = _direction == Token::up || _direction == Token::down;
    const glm::quat turn = alongX ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                  : glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    portal->baseRenderer = Draw(*Child(*door, "Base", glm::vec3(0.0f, 0.03f, 0.0f), turn), Look().door,
                                GameMaterials::Portal(false), glm::vec3(1.0f));
    // The quad is laid flat first and turned about the vertical second, so the order of turn *
    // kFlat matters. At 1.05 by 0.42 it reaches out on all sides of the 0.62 by 0.21 base and
    // shows as a rim around it.
    portal->haloRenderer = Draw(*Child(*door, "Halo", glm::vec3(0.0f, 0.012f, 0.0f), turn * kFlat),
                                Look().quad, GameMaterials::Halo(false), glm::vec3(1.05f, 0.42f, 1.0f));
    Engine::GameObject* holder = Child(*door, "ArrowHolder", glm::vec3(0.0f), kFlat);
    Engine::GameObject* arrowObject = Child(*holder, "Arrow", glm::vec3(0.0f));
    auto* arrow = arrowObject->AddComponent<BouncingArrow>();
    arrow->upInitialValue = 0.35f;
    arrow->apparitionOffset = 0.3f;
    arrow->upOffset = 0.08f;
    arrow->hiddenColor = {1.0f, 1.0f, 1.0f, 0.0f};
    arrow->shownColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // The arrow stands upright in the holder's frame (its -Z is the world's down) and points down onto the
    // door; it spins about the vertical.
    arrow->meshRenderer = Draw(*Child(*arrowObject, "Mesh", glm::vec3(0.0f)), Look().arrow,
                               GameMaterials::Arrow(), glm::vec3(0.42f));
    portal->arrow = arrow;
    // Comes after the offsets, colours and renderer are set, so that it works on a complete arrow.
    arrow->Reset();
    return portal;
}

// The face of the cube's own axis, its doors on its own X and Z sides.
RoomManager* BuildFace(Engine::GameObject& _cube, int _index, const glm::vec3& _ownAxis)
{
    // The face's +Y points out of the cube; the start attitude shows face 0 with its axes along the world's.
    const glm::quat start = QuaternionsUtils::Rotation(QuaternionsUtils::INITIAL_ORIENTATION_INDEX);
    // The face is laid out as it should look in the world at the start, then carried back into the
    // cube's frame. Side faces take world up as their forward, so their up door lies next to the
    // top face.
    const glm::vec3 worldNormal = start * _ownAxis;
    const glm::vec3 worldForward = std::abs(worldNormal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 worldRight = glm::cross(worldNormal, worldForward);
    // The columns are the images of X, Y and Z. Right is normal cross forward, which makes the
    // frame right-handed; with the factors swapped it would be a mirror image and no rotation.
    const glm::quat worldRotation = glm::quat_cast(glm::mat3(worldRight, worldNormal, worldForward));
    // The cube already has the start rotation, so its inverse is put in front: start *
    // inverse(start) * worldRotation leaves worldRotation.
    Engine::GameObject* face = Child(_cube, ("Room_" + std::to_string(_index)).c_str(),
                                     _ownAxis * GameCubeBuilder::TOP, glm::inverse(start) * worldRotation);
    auto* room = face->AddComponent<RoomManager>();
    for (Token direction : {Token::up, Token::right, Token::down, Token::left})
        room->portals.push_back(BuildDoor(*face, direction, 1.1f));
    room->roomNumberText = Label(*face, "RoomNumber", glm::vec3(-0.85f, 0.02f, -0.85f), 0.22f);
    return room;
}
} // namespace

GameCube* GameCubeBuilder::Build(Engine::GameObject* _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("GameCube", _parent);
    if (root == nullptr)
        return nullptr;
    // Everything is wired before anything wakes.
    root->SetActive(false);
    auto* gameCube = root->AddComponent<GameCube>();

    Engine::GameObject* cube = Child(*root, "Cube", glm::vec3(0.0f));
    gameCube->cubeController = cube->AddComponent<CubeController>();
    // Must be the same start attitude that BuildFace takes out again, or the faces would come out
    // turned.
    cube->GetTransform().SetRotation(QuaternionsUtils::Rotation(QuaternionsUtils::INITIAL_ORIENTATION_INDEX));
    Draw(*Child(*cube, "Body", glm::vec3(0.0f)), Look().body,
         GameMaterials::Cube(SelectedId(CollectibleType::Cube)), glm::vec3(1.0f));
    // The floor the death blocks bounce on.
    cube->AddComponent<Engine::Rigidbody>(glm::vec3(TOP), 0.0f);
    // The order must match the starting face roles in GameCube: 0 current, 1 down, 2 up, 3 right,
    // 4 left, 5 back. Opposite faces are therefore 0 and 5, 1 and 2, 3 and 4.
    const std::array<glm::vec3, 6> ownAxes = {glm::vec3(0, 0, 1), glm::vec3(0, 1, 0),  glm::vec3(0, -1, 0),
                                              glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1)};
    for (int i = 0; i < GameCube::FACE_COUNT; ++i)
        gameCube->roomManagers[i] = BuildFace(*cube, i, ownAxes[i]);

    Engine::GameObject* player = Child(*root, "Player", glm::vec3(0.0f, TOP, 0.0f));
    gameCube->player = &player->GetTransform();
    gameCube->mainCharacter =
        Character::CharacterBuilder::Build(SelectedId(CollectibleType::Character), *player);
    // The figure is drawn small; the holder sizes it for the face.
    player->GetTransform().SetLocalScale(glm::vec3(CHARACTER_SCALE));
    // Asks the profile at each call instead of keeping a pointer, so a later choice is seen;
    // without a profile it gives null.
    gameCube->selectedCharacter = []
    {
        auto* state = SaveSystem::PlayerStateManager::PlayerState();
        return state != nullptr ? state->GetSelectedCollectible<Definitions::CollectibleCharacterDefinition>(
                                      CollectibleType::Character)
                                : nullptr;
    };
    // Our figure stands on its own origin, on the face.
    gameCube->characterModelFactory =
        [](const Definitions::CollectibleCharacterDefinition& _definition, Engine::Transform& _holder)
    { return Character::CharacterBuilder::Build(App::CollectibleLooks::LookName(_definition), _holder.GetGameObject()); };

    // The sentence floats over the far door, centred between it and the counters at the top.
    gameCube->instructionText = Label(*root, "InstructionText", glm::vec3(0.0f, TOP + 0.5f, 1.75f), 0.3f);
    // Equal to the size the label was made with, as this is the full size that long rules are
    // shrunk from.
    gameCube->instructionFontSize = 0.3f;
    gameCube->instructionText->maxWidth = 4.4f;
    gameCube->instructionText->SetAlpha(0.0f);
    // 0.05 further from the camera than the sentence, so the mark lies behind the words.
    Engine::GameObject* liar = Child(*root, "LiarMark", glm::vec3(0.0f, TOP + 0.5f, 1.8f));
    gameCube->liarSprite = Draw(*liar, Look().quad, GameMaterials::LiarMark(), glm::vec3(3.8f, 0.95f, 1.0f));
    // Hidden until a lie room fades it in; its own colour carries the alpha.
    Engine::MaterialPropertyBlock liarValues;
    liarValues.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.0f});
    // The property block changes this renderer alone and leaves the shared material as it is.
    gameCube->liarSprite->SetPropertyBlock(liarValues);

    // The labels sit 1.5 to 1.55 from the middle, past the doors at 1.1 and the cube's edge at
    // 1.3. Switching this parent shows or hides all four together.
    Engine::GameObject* indicators = Child(*root, "PortalIndicator", glm::vec3(0.0f, TOP + 0.05f, 0.0f));
    indicators->SetActive(false);
    gameCube->portalIndicator = indicators;
    gameCube->upPortalIndicator = Label(*indicators, "Up", glm::vec3(0.0f, 0.0f, 1.5f), 0.16f);
    gameCube->rightPortalIndicator = Label(*indicators, "Right", glm::vec3(1.55f, 0.0f, 0.0f), 0.16f);
    gameCube->downPortalIndicator = Label(*indicators, "Down", glm::vec3(0.0f, 0.0f, -1.5f), 0.16f);
    gameCube->leftPortalIndicator = Label(*indicators, "Left", glm::vec3(-1.55f, 0.0f, 0.0f), 0.16f);

    // The frame's own XY plane lies on the top face, its bottom edge on the near (down) side.
    Engine::GameObject* timerObject = Child(*root, "Timer", glm::vec3(0.0f, TOP + 0.015f, 0.0f),
                                            glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto* line = timerObject->AddComponent<Engine::LineRendererComponent>();
    line->line.width = 0.06f;
    line->SetSharedMaterial(GameMaterials::TimerFrame());
    auto* timer = timerObject->AddComponent<RoundedSquare>();
    timer->startX = 0.5f;
    timer->endX = 0.5f;
    // 2.45 on a cube of 2.6 leaves 0.075 on each side; half the line's width takes 0.03 of that,
    // so the frame stays within the face.
    timer->SetSize(TIMER_SIDE);
    timer->SetFillAmount(0.0f);
    gameCube->timer = timer;
    // Read only after startX, endX and the size are set, since the point depends on the frame's
    // shape. As a child of the frame, the marker takes it in the frame's own plane.
    Engine::GameObject* timerEnd = Child(*timerObject, "TimerEnd", timer->GetCurrentPoint(1.0f));
    Draw(*timerEnd, Look().marker, GameMaterials::TimerFrame(), glm::vec3(0.13f));
    gameCube->timerEnd = &timerEnd->GetTransform();

    Engine::GameObject* blocks = Child(*root, "Blocks", glm::vec3(0.0f));
    auto* generator = blocks->AddComponent<Character::BlockGenerator>();
    Engine::GameObject* blockTemplate = Child(*blocks, "BlockTemplate", glm::vec3(0.0f));
    // Switched off by itself, so it stays asleep when the root wakes.
    blockTemplate->SetActive(false);
    Draw(*blockTemplate, Look().block, GameMaterials::Character(SelectedId(CollectibleType::Character)),
         glm::vec3(0.09f));
    // Half extents again: the block mesh is one unit wide and drawn at 0.09, so the body is 0.045
    // each way. Change both together.
    blockTemplate->AddComponent<Engine::Rigidbody>(glm::vec3(0.045f), 8.0f);
    generator->blockTemplate = blockTemplate->AddComponent<Character::Block>();
    gameCube->blockGenerator = generator;

    root->SetActive(true);
    return gameCube;
}

Engine::Camera GameCubeBuilder::DefaultCamera()
{
    Engine::Camera camera;
    // At (0, 5.2, -3.7) looking at (0, 0.9, 0.5), the view drops 4.3 over 4.2 forward, about 46
    // degrees down.
    camera.position = {0.0f, TOP + 3.9f, -3.7f};
    camera.LookAt({0.0f, TOP - 0.4f, 0.5f});
    camera.fieldOfView = 50.0f;
    camera.minimumAspect = NARROWEST_VIEW_ASPECT;
    camera.backgroundColor = {0.07f, 0.08f, 0.11f, 1.0f};
    return camera;
}

} // namespace Brindell::Zintar2::Game
