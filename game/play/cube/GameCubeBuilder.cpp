#include "game/play/cube/GameCubeBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRendererComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/cube/QuaternionsUtils.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

namespace Brindell::Zintar2::Game
{

using Levels::Generation::Token;
using Utils::QuaternionsUtils;

namespace
{
struct SharedLook
{
    std::shared_ptr<const Engine::Mesh> cube = std::make_shared<Engine::Mesh>(Engine::Mesh::Cube(1.0f));
    std::shared_ptr<const Engine::Mesh> quad = std::make_shared<Engine::Mesh>(Engine::Mesh::Quad(1.0f, 1.0f));
    std::shared_ptr<Engine::Material> body = Lit("CubeBody", {0.16f, 0.17f, 0.22f, 1.0f});
    std::shared_ptr<Engine::Material> door = Transparent(Lit("Portal", Engine::Color::White()));
    std::shared_ptr<Engine::Material> halo = Unlit("Halo", {1.0f, 1.0f, 1.0f, 0.45f}, true);
    std::shared_ptr<Engine::Material> arrow = Unlit("SolutionArrow", Engine::Color::White(), true);
    std::shared_ptr<Engine::Material> character = Lit("Character", {1.0f, 0.78f, 0.25f, 1.0f});
    std::shared_ptr<Engine::Material> timer = Unlit("TimerFrame", {1.0f, 1.0f, 1.0f, 0.9f}, true);
    std::shared_ptr<Engine::Material> liar = Unlit("LiarMark", {0.9f, 0.1f, 0.2f, 1.0f}, true);

    static std::shared_ptr<Engine::Material> Lit(const char* _name, const Engine::Color& _color)
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, _name);
        material->SetColor("_BaseColor", _color);
        return material;
    }
    // A missing door leaves nothing behind: its colour's alpha is 0.
    static std::shared_ptr<Engine::Material> Transparent(std::shared_ptr<Engine::Material> _material)
    {
        _material->transparent = true;
        return _material;
    }
    static std::shared_ptr<Engine::Material> Unlit(const char* _name, const Engine::Color& _color,
                                                   bool _transparent)
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, _name);
        material->SetColor("_BaseColor", _color);
        material->transparent = _transparent;
        material->doubleSided = true;
        return material;
    }
};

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

Engine::MeshRenderer* Draw(Engine::GameObject& _object, const std::shared_ptr<const Engine::Mesh>& _mesh,
                           const std::shared_ptr<Engine::Material>& _material, const glm::vec3& _scale)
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

// Lying flat on the face: the quad's +Z normal turned to +Y.
const glm::quat kFlat = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1.0f, 0.0f, 0.0f));

Portal* BuildDoor(Engine::GameObject& _face, Token _direction, float _distance)
{
    const glm::vec3 outward = _direction == Token::up      ? glm::vec3(0, 0, 1)
                              : _direction == Token::down  ? glm::vec3(0, 0, -1)
                              : _direction == Token::right ? glm::vec3(1, 0, 0)
                                                           : glm::vec3(-1, 0, 0);
    Engine::GameObject* door = Child(_face, "Portal", outward * _distance + glm::vec3(0.0f, 0.02f, 0.0f));
    auto* portal = door->AddComponent<Portal>();
    portal->direction = _direction;
    const bool alongX = _direction == Token::up || _direction == Token::down;
    const glm::vec3 baseScale = alongX ? glm::vec3(0.62f, 0.08f, 0.22f) : glm::vec3(0.22f, 0.08f, 0.62f);
    portal->baseRenderer = Draw(*Child(*door, "Base", glm::vec3(0.0f)), Look().cube, Look().door, baseScale);
    portal->haloRenderer =
        Draw(*Child(*door, "Halo", glm::vec3(0.0f, 0.045f, 0.0f), kFlat), Look().quad, Look().halo,
             alongX ? glm::vec3(0.85f, 0.4f, 1.0f) : glm::vec3(0.4f, 0.85f, 1.0f));
    Engine::GameObject* holder = Child(*door, "ArrowHolder", glm::vec3(0.0f), kFlat);
    Engine::GameObject* arrowObject = Child(*holder, "Arrow", glm::vec3(0.0f));
    auto* arrow = arrowObject->AddComponent<BouncingArrow>();
    arrow->upInitialValue = 0.35f;
    arrow->apparitionOffset = 0.3f;
    arrow->upOffset = 0.08f;
    arrow->hiddenColor = {1.0f, 1.0f, 1.0f, 0.0f};
    arrow->shownColor = {1.0f, 1.0f, 1.0f, 1.0f};
    arrow->meshRenderer = Draw(*Child(*arrowObject, "Mesh", glm::vec3(0.0f)), Look().cube, Look().arrow,
                               glm::vec3(0.1f, 0.1f, 0.22f));
    portal->arrow = arrow;
    arrow->Reset();
    return portal;
}

// The face of the cube's own axis, its doors on its own X and Z sides.
RoomManager* BuildFace(Engine::GameObject& _cube, int _index, const glm::vec3& _ownAxis)
{
    // The face's +Y points out of the cube; the start attitude shows face 0 with its axes along the world's.
    const glm::quat start = QuaternionsUtils::Rotation(QuaternionsUtils::INITIAL_ORIENTATION_INDEX);
    const glm::vec3 worldNormal = start * _ownAxis;
    const glm::vec3 worldForward = std::abs(worldNormal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 worldRight = glm::cross(worldNormal, worldForward);
    const glm::quat worldRotation = glm::quat_cast(glm::mat3(worldRight, worldNormal, worldForward));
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
    cube->GetTransform().SetRotation(QuaternionsUtils::Rotation(QuaternionsUtils::INITIAL_ORIENTATION_INDEX));
    Draw(*Child(*cube, "Body", glm::vec3(0.0f)), Look().cube, Look().body, glm::vec3(CUBE_SIDE));
    // The floor the death blocks bounce on.
    cube->AddComponent<Engine::Rigidbody>(glm::vec3(TOP), 0.0f);
    const std::array<glm::vec3, 6> ownAxes = {glm::vec3(0, 0, 1), glm::vec3(0, 1, 0),  glm::vec3(0, -1, 0),
                                              glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1)};
    for (int i = 0; i < GameCube::FACE_COUNT; ++i)
        gameCube->roomManagers[i] = BuildFace(*cube, i, ownAxes[i]);

    Engine::GameObject* player = Child(*root, "Player", glm::vec3(0.0f, TOP, 0.0f));
    gameCube->player = &player->GetTransform();
    Engine::GameObject* model = Child(*player, "Character", glm::vec3(0.0f));
    model->AddComponent<Engine::Animator>();
    auto* character = model->AddComponent<Character::MainCharacterController>();
    character->character = Draw(*Child(*model, "Body", glm::vec3(0.0f, 0.2f, 0.0f)), Look().cube,
                                Look().character, glm::vec3(0.26f, 0.4f, 0.26f));
    Draw(*Child(*model, "Nose", glm::vec3(0.0f, 0.3f, 0.15f)), Look().cube, Look().character,
         glm::vec3(0.08f));
    gameCube->mainCharacter = character;

    gameCube->instructionText = Label(*root, "InstructionText", glm::vec3(0.0f, TOP + 0.6f, 1.75f), 0.3f);
    gameCube->instructionText->maxWidth = 4.4f;
    gameCube->instructionText->SetAlpha(0.0f);
    Engine::GameObject* liar = Child(*root, "LiarMark", glm::vec3(0.0f, TOP + 0.6f, 1.8f));
    gameCube->liarSprite = Draw(*liar, Look().quad, Look().liar, glm::vec3(3.6f, 0.8f, 1.0f));
    // Hidden until a lie room fades it in; its own colour carries the alpha.
    Engine::MaterialPropertyBlock liarValues;
    liarValues.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.0f});
    gameCube->liarSprite->SetPropertyBlock(liarValues);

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
    line->SetSharedMaterial(Look().timer);
    auto* timer = timerObject->AddComponent<RoundedSquare>();
    timer->startX = 0.5f;
    timer->endX = 0.5f;
    timer->SetSize(TIMER_SIDE);
    timer->SetFillAmount(0.0f);
    gameCube->timer = timer;
    Engine::GameObject* timerEnd = Child(*timerObject, "TimerEnd", timer->GetCurrentPoint(1.0f));
    Draw(*timerEnd, Look().cube, Look().timer, glm::vec3(0.12f));
    gameCube->timerEnd = &timerEnd->GetTransform();

    Engine::GameObject* blocks = Child(*root, "Blocks", glm::vec3(0.0f));
    auto* generator = blocks->AddComponent<Character::BlockGenerator>();
    Engine::GameObject* blockTemplate = Child(*blocks, "BlockTemplate", glm::vec3(0.0f));
    blockTemplate->SetActive(false);
    Draw(*blockTemplate, Look().cube, Look().character, glm::vec3(0.09f));
    blockTemplate->AddComponent<Engine::Rigidbody>(glm::vec3(0.045f), 8.0f);
    generator->blockTemplate = blockTemplate->AddComponent<Character::Block>();
    gameCube->blockGenerator = generator;

    root->SetActive(true);
    return gameCube;
}

Engine::Camera GameCubeBuilder::DefaultCamera()
{
    Engine::Camera camera;
    camera.position = {0.0f, TOP + 3.9f, -3.7f};
    camera.LookAt({0.0f, TOP - 0.4f, 0.5f});
    camera.fieldOfView = 50.0f;
    camera.backgroundColor = {0.07f, 0.08f, 0.11f, 1.0f};
    return camera;
}

} // namespace Brindell::Zintar2::Game
