/*
 * Assembles a character from the parts of one shared model: a tree of empty joints with the meshes
 * below them, and a rig and a controller that point into that tree. Build looks up the outfit,
 * makes the root, then hangs body, head, accessory, arms and legs at points given in model space.
 * The meshes keep their model-space vertices, so each is shifted back by its joint's position, and
 * the figure stands as modelled until a joint moves.
 */
#include "game/play/cube/CharacterBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "game/levels/settings/GameMaterials.h"
#include "game/play/cube/CharacterRig.h"

#include <array>
#include <string>

namespace Brindell::Zintar2::Character
{
namespace
{
struct Outfit
{
    std::string_view id;
    std::string_view accessory;
    // Also decides where the accessory hangs: on the head joint when true, on the hips when false.
    bool legs;
};

// What each character collectible wears; the ghost floats on its tail.
constexpr std::array<Outfit, 10> OUTFITS = {{
    {"CharacterExplorer", "hat_explorer", true},
    {"CharacterRunner", "band_runner", true},
    {"CharacterKnight", "helmet_knight", true},
    {"CharacterRobot", "antenna_robot", true},
    {"CharacterGhost", "tail_ghost", false},
    {"CharacterScout", "hat_explorer", true},
    {"CharacterSprinter", "band_runner", true},
    {"CharacterPaladin", "helmet_knight", true},
    {"CharacterDroid", "antenna_robot", true},
    {"CharacterSpirit", "tail_ghost", false},
}};

// An unknown id gets the first row, the explorer, rather than an error; HasOutfit tells the two
// cases apart.
const Outfit& OutfitOf(std::string_view _id)
{
    for (const Outfit& outfit : OUTFITS)
        if (outfit.id == _id)
            return outfit;
    return OUTFITS[0];
}

// A missing part gives the model origin, so its joint is still created, only without a mesh.
glm::vec3 PivotOf(const Engine::Model& _model, std::string_view _part)
{
    const Engine::Model::Part* part = _model.Find(std::string(_part));
    return part != nullptr ? part->pivot : glm::vec3(0.0f);
}

// A joint at the model-space point _at under a parent joint standing at _parentAt.
Engine::GameObject* Joint(Engine::GameObject& _parent, const char* _name, const glm::vec3& _at,
                          const glm::vec3& _parentAt)
{
    Engine::GameObject* joint = Engine::GameObject::Create(_name, &_parent);
    // Both points are in model space, so their difference is the local offset: the neck at 0.36
    // under hips at 0.15 gives 0.21.
    joint->GetTransform().SetLocalPosition(_at - _parentAt);
    return joint;
}

// The part's mesh under its joint, put back where the model has it; null when the model lacks it.
Engine::MeshRenderer* Attach(Engine::GameObject& _joint, const Engine::Model& _model, std::string_view _part,
                             const glm::vec3& _jointAt, const App::GameMaterials::Shared& _material)
{
    const Engine::Model::Part* part = _model.Find(std::string(_part));
    if (part == nullptr)
        return nullptr;
    Engine::GameObject* object = Engine::GameObject::Create(part->name, &_joint);
    // Cancels the joints above: for the head, 0.15 + 0.21 - 0.36 = 0, the model's own place.
    object->GetTransform().SetLocalPosition(-_jointAt);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->mesh = part->mesh;
    renderer->SetSharedMaterial(_material);
    return renderer;
}
} // namespace

bool CharacterBuilder::HasOutfit(std::string_view _characterId)
{
    for (const Outfit& outfit : OUTFITS)
        if (outfit.id == _characterId)
            return true;
    return false;
}

MainCharacterController* CharacterBuilder::Build(std::string_view _characterId, Engine::GameObject& _parent)
{
    const Engine::Model& model = Engine::ModelLibrary::Get(MODEL);
    const Outfit& outfit = OutfitOf(_characterId);
    // Looked up by the outfit's id, not the requested one, so that a fallback character gets the
    // material that matches its accessory.
    const App::GameMaterials::Shared& material = App::GameMaterials::Character(outfit.id);
    Engine::GameObject* root = Engine::GameObject::Create(std::string(outfit.id), &_parent);
    // Off until the tree is complete, so that the character is not live with only some of its
    // joints; switching it on is the last step.
    root->SetActive(false);
    auto* animator = root->AddComponent<Engine::Animator>();
    auto* rig = root->AddComponent<CharacterRig>();
    rig->animator = animator;
    auto* controller = root->AddComponent<MainCharacterController>();
    controller->animator = animator;

    const glm::vec3 origin(0.0f);
    const glm::vec3 hipsAt(0.0f, 0.15f, 0.0f);
    Engine::GameObject* hips = Joint(*root, "Hips", hipsAt, origin);
    rig->body = hips;
    controller->character = Attach(*hips, model, "body", hipsAt, material);
    const glm::vec3 neckAt(0.0f, 0.36f, 0.0f);
    Engine::GameObject* head = Joint(*hips, "Neck", neckAt, hipsAt);
    rig->head = head;
    Attach(*head, model, "head", neckAt, material);
    if (outfit.legs)
        Attach(*head, model, outfit.accessory, neckAt, material);
    else
        Attach(*hips, model, outfit.accessory, hipsAt, material);
    for (const bool left : {true, false})
    {
        const char* arm = left ? "arm_l" : "arm_r";
        const glm::vec3 shoulderAt = PivotOf(model, arm);
        Engine::GameObject* shoulder = Joint(*hips, arm, shoulderAt, hipsAt);
        Attach(*shoulder, model, arm, shoulderAt, material);
        (left ? rig->leftArm : rig->rightArm) = shoulder;
        // Without legs, the rig's leg fields are left as the rig made them.
        if (!outfit.legs)
            continue;
        const char* leg = left ? "leg_l" : "leg_r";
        const glm::vec3 hipAt = PivotOf(model, leg);
        // Legs hang from the root, unlike the arms, so moving the hips does not drag them along.
        Engine::GameObject* joint = Joint(*root, leg, hipAt, origin);
        Attach(*joint, model, leg, hipAt, material);
        (left ? rig->leftLeg : rig->rightLeg) = joint;
    }
    // A model that could not be read still shows its placeholder.
    if (controller->character == nullptr && !model.parts.empty())
        controller->character = Attach(*root, model, model.parts.front().name, origin, material);
    root->SetActive(true);
    return controller;
}

} // namespace Brindell::Zintar2::Character
