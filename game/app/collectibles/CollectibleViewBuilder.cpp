/*
 * Builds the three kinds of collectible view as object trees and hands their builders to
 * CollectibleTemplates as plain functions. Each builder makes a root under the given parent, adds
 * the view component, hangs the visible parts under the root and stores in the view the renderers
 * that it works with later. Each then ends in Finish, which adds the parts common to all kinds.
 * The definition is only read for its look and is not passed on to the view here. Meshes and plain
 * materials come from one shared set, so building more views does not build more of these.
 */
#include "game/app/collectibles/CollectibleViewBuilder.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/WorldLabel.h"
#include "game/app/collectibles/CollectibleBackground.h"
#include "game/app/collectibles/CollectibleCharacter.h"
#include "game/app/collectibles/CollectibleCube.h"
#include "game/app/collectibles/CollectibleLooks.h"
#include "game/app/collectibles/CollectibleTemplates.h"
#include "game/frontend/MenuViewBuilder.h"
#include "game/levels/definitions/CollectibleDefinition.h"
#include "game/levels/settings/GameMaterials.h"
#include "game/levels/settings/GameSprites.h"
#include "game/play/cube/CharacterBuilder.h"
#include "game/play/cube/MainCharacterController.h"
#include "game/profile/PlayerState.h"

#include <array>
#include <memory>
#include <string>

namespace Brindell::Zintar2::App
{
namespace
{
using FrontEnd::MenuViewBuilder;

// The camera looks along +z: the front of a view is toward -z.
constexpr float FRONT = -1.05f;
constexpr float MIDDLE = CollectibleViewBuilder::ITEM_MIDDLE;

// The meshes and materials that all views draw from. Views hold them by shared pointer, so a
// change made to one of these materials would show on every stand or placeholder at once.
struct SharedLook
{
    std::shared_ptr<const Engine::Mesh> cube = std::make_shared<Engine::Mesh>(
        Engine::MeshShapes::RoundedBox(glm::vec3(0.72f), 0.09f, 10, "CollectibleCube"));
    std::shared_ptr<const Engine::Mesh> stand = std::make_shared<Engine::Mesh>(
        Engine::MeshShapes::RoundedBox({0.8f, 0.07f, 0.55f}, 0.06f, 4, "CollectibleStand"));
    std::shared_ptr<const Engine::Mesh> box = std::make_shared<Engine::Mesh>(Engine::Mesh::Cube(1.0f));
    std::shared_ptr<Engine::Material> standMaterial = Lit("CollectibleStand", {0.85f, 0.88f, 0.95f, 1.0f});
    std::shared_ptr<Engine::Material> placeholder = Lit("CollectiblePlaceholder", {1.0f, 0.0f, 1.0f, 1.0f});

    // Makes a lit material of one flat colour. It is static because the member initializers above
    // call it while the object is still being constructed.
    static std::shared_ptr<Engine::Material> Lit(const char* _name, const Engine::Color& _color)
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, _name);
        material->SetColor("_BaseColor", _color);
        return material;
    }
};

// The set is created at the first call, not at program start, so nothing is built before a view
// needs it. It then lives until the program ends.
const SharedLook& Look()
{
    static const SharedLook look;
    return look;
}

// Passes a null object through as null, so the result of a sprite build can be handed in directly.
Engine::MeshRenderer* RendererOf(Engine::GameObject* _object)
{
    return _object != nullptr ? _object->GetComponent<Engine::MeshRenderer>() : nullptr;
}

// Sets the material as a shared one: the renderer refers to the given material, which other views
// may be using too.
Engine::MeshRenderer* AddMesh(Engine::GameObject& _object, const std::shared_ptr<const Engine::Mesh>& _mesh,
                              const std::shared_ptr<const Engine::Material>& _material)
{
    auto* renderer = _object.AddComponent<Engine::MeshRenderer>();
    renderer->mesh = _mesh;
    renderer->SetSharedMaterial(_material);
    return renderer;
}

// The position is relative to the parent, so under a scaled or turned parent it is scaled and
// turned as well.
Engine::GameObject* Child(Engine::GameObject& _parent, const char* _name, const glm::vec3& _position)
{
    Engine::GameObject* child = Engine::GameObject::Create(_name, &_parent);
    child->GetTransform().SetLocalPosition(_position);
    return child;
}

// The look is there, or the reason is logged once a view and a placeholder is drawn in its place.
bool LookIsThere(const Definitions::CollectibleDefinition& _definition)
{
    // The text names what is missing and is empty when nothing is. It is set into the middle of
    // the log sentence after "has", so it has to read as a noun phrase.
    const std::string missing = CollectibleLooks::MissingLook(_definition);
    if (missing.empty())
        return true;
    Engine::Log::Error("CollectibleViewBuilder: the collectible " + _definition.Id() + " has " + missing +
                       "; a placeholder is shown");
    return false;
}

// The padlock in front of the item and the price under it: a diamond and the amount.
Engine::GameObject* BuildLock(AbstractCollectible& _view)
{
    Engine::GameObject* lock = Engine::GameObject::Create("Lock", &_view.GetGameObject());
    Engine::GameObject* padlock = MenuViewBuilder::BuildSprite(*lock, "Padlock", "level_lock", 0.7f, 0.7f);
    padlock->GetTransform().SetLocalPosition({0.0f, MIDDLE, FRONT - 0.05f});
    // The price is read from the view when the lock is built, not when the view is. Finish only
    // stores this function, so the price need not be known while the templates run.
    const std::string amount = SaveSystem::PlayerState::DiamondsToString(_view.DiamondsPrice());
    constexpr float FONT = 0.42f;
    constexpr float ICON = 0.4f;
    constexpr float GAP = 0.08f;
    // An estimate of the text's width, taking each character as 0.58 of the font size; it serves
    // only to centre the diamond and amount together. For two characters the text is 0.42 * 0.58 *
    // 2 = 0.487 wide and the whole 0.4 + 0.08 + 0.487 = 0.967. The diamond's centre is then at x =
    // 0.284 and the text's at -0.240, so the row runs from 0.484 to -0.484.
    const float textWidth = FONT * 0.58f * static_cast<float>(amount.size());
    const float width = ICON + GAP + textWidth;
    Engine::GameObject* price = Child(*lock, "Price", {0.0f, -0.42f, FRONT + 0.4f});
    // The scene is drawn mirrored along x: the diamond at +x shows on the left of the amount.
    Engine::GameObject* diamond = MenuViewBuilder::BuildSprite(*price, "Diamond", "diamond", ICON, ICON);
    diamond->GetTransform().SetLocalPosition({width / 2.0f - ICON / 2.0f, 0.0f, 0.0f});
    Engine::GameObject* text =
        Child(*price, "Amount", {width / 2.0f - ICON - GAP - textWidth / 2.0f, 0.0f, 0.0f});
    auto* label = text->AddComponent<Engine::UI::WorldLabel>();
    label->fontSize = FONT;
    label->SetText(amount);
    return lock;
}

// What every view has: the box taps hit, the flash, the padlock.
void Finish(AbstractCollectible& _view, const glm::vec3& _boxSize)
{
    // The box belongs to the root, so one box covers the item and its stand or card. With a height
    // of 2.4 its centre at 0.9 makes it reach from -0.3 to 2.1.
    auto* collider = _view.GetGameObject().AddComponent<Engine::BoxCollider>();
    collider->center = {0.0f, MIDDLE - 0.1f, 0.0f};
    collider->size = _boxSize;
    _view.touchFeedback = RendererOf(MenuViewBuilder::BuildSprite(
        _view.GetGameObject(), "TouchFlash", std::string(GameSprites::TOUCH_FLASH).c_str(), 0.9f, 0.9f));
    // The flash lies at z = -1.15, nearer the camera than the padlock at -1.10, so it shows over a
    // locked item too. The renderer is used at once, so BuildSprite must have returned an object
    // that has one.
    _view.touchFeedback->GetTransform().SetLocalPosition({0.0f, MIDDLE, FRONT - 0.1f});
    _view.lockTemplate = &BuildLock;
}

// Builds the stand and, on top of it, a holder that is turned and scaled once for whatever stands
// in it, the real figure or the placeholder.
AbstractCollectible* BuildCharacter(const Definitions::CollectibleDefinition& _definition,
                                    Engine::Transform& _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("CollectibleCharacter", &_parent.GetGameObject());
    auto* view = root->AddComponent<CollectibleCharacter>();
    AddMesh(*Child(*root, "Stand", {0.0f, 0.07f, 0.0f}), Look().stand, Look().standMaterial);
    Engine::GameObject* holder = Child(*root, "Figure", {0.0f, 0.14f, 0.0f});
    // The figure faces +z in play; here it faces the camera.
    holder->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Everything under the holder is given in the figure's own small units. The placeholder's
    // height scale of 0.6 becomes 0.6 * 3.8 = 2.28 in the world.
    holder->GetTransform().SetLocalScale(glm::vec3(3.8f));
    if (LookIsThere(_definition))
    {
        view->mainCharacter =
            Character::CharacterBuilder::Build(CollectibleLooks::LookName(_definition), *holder);
        // Collected only after the figure is built, since the search goes through the holder's
        // children. On the placeholder path this list and mainCharacter keep their initial values,
        // so code that uses them must allow for a view without a figure.
        view->skinnedMeshRenderer = holder->GetComponentsInChildren<Engine::MeshRenderer>(true);
    }
    else
    {
        // Raised by half its height, 0.3 of 0.6, so that the box stands on the holder's origin and
        // does not sink into the stand.
        Engine::GameObject* box = Child(*holder, "Placeholder", {0.0f, 0.3f, 0.0f});
        box->GetTransform().SetLocalScale({0.3f, 0.6f, 0.3f});
        AddMesh(*box, Look().box, Look().placeholder);
    }
    Finish(*view, {2.0f, 2.4f, 1.6f});
    return view;
}

// Puts a single mesh on a tilted body below the root. The tilt stays off the root, so the touch
// box, flash and padlock keep facing the camera.
AbstractCollectible* BuildCube(const Definitions::CollectibleDefinition& _definition,
                               Engine::Transform& _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("CollectibleCube", &_parent.GetGameObject());
    auto* view = root->AddComponent<CollectibleCube>();
    Engine::GameObject* body = Child(*root, "Body", {0.0f, MIDDLE, 0.0f});
    // Turned so that its top and two sides show, as the playfield cube shows them.
    body->GetTransform().SetLocalEulerAngles({-22.0f, 38.0f, 0.0f});
    const bool there = LookIsThere(_definition);
    // The cube material is asked for only when the look was found. The explicit conversion gives
    // both arms of the choice the same pointer type.
    view->cubeRenderer = AddMesh(*body, Look().cube,
                                 there ? GameMaterials::Cube(CollectibleLooks::LookName(_definition))
                                       : std::shared_ptr<const Engine::Material>(Look().placeholder));
    Finish(*view, {2.0f, 2.2f, 2.0f});
    return view;
}

// Layers flat sprites by depth: the card at z = 0, the small copies at -0.02 and the main picture
// at -0.03, nearest to the camera. Changing these offsets changes what covers what.
AbstractCollectible* BuildBackground(const Definitions::CollectibleDefinition& _definition,
                                     Engine::Transform& _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("CollectibleBackground", &_parent.GetGameObject());
    auto* view = root->AddComponent<CollectibleBackground>();
    // A missing picture draws the sprite library's own placeholder.
    LookIsThere(_definition);
    // The cast gives null when the definition is not a background one, so ParticleSprite must be
    // able to take null.
    const std::string particle = CollectibleLooks::ParticleSprite(
        dynamic_cast<const Definitions::CollectibleBackgroundDefinition*>(&_definition));
    Engine::GameObject* card = MenuViewBuilder::BuildSprite(*root, "Card", "collection_card", 2.1f, 2.4f);
    card->GetTransform().SetLocalPosition({0.0f, MIDDLE, 0.0f});
    // The card and the small copies go into tintedRenderers, while the picture is kept apart as
    // spriteRenderer, so the view can treat the two groups differently.
    view->tintedRenderers.push_back(RendererOf(card));
    Engine::GameObject* picture =
        MenuViewBuilder::BuildSprite(*root, "Picture", particle.c_str(), 1.1f, 1.1f);
    picture->GetTransform().SetLocalPosition({0.0f, MIDDLE, -0.03f});
    view->spriteRenderer = RendererOf(picture);
    // A few small copies, as they drift over the backdrop.
    constexpr std::array<glm::vec3, 5> drift = {{{-0.62f, 0.72f, 0.26f},
                                                 {0.66f, 0.52f, 0.2f},
                                                 {-0.55f, -0.7f, 0.22f},
                                                 {0.58f, -0.76f, 0.3f},
                                                 {0.05f, -0.98f, 0.16f}}};
    for (const glm::vec3& spot : drift)
    {
        Engine::GameObject* copy =
            MenuViewBuilder::BuildSprite(*root, "Drift", particle.c_str(), spot.z, spot.z);
        // In a drift entry x and y are the offset from the item's middle and z is the sprite's
        // size, not its depth. The first entry gives a copy 0.26 wide at (-0.62, 1.72).
        copy->GetTransform().SetLocalPosition({spot.x, MIDDLE + spot.y, -0.02f});
        view->tintedRenderers.push_back(RendererOf(copy));
    }
    Finish(*view, {2.1f, 2.4f, 0.6f});
    return view;
}
} // namespace

// Has to run before the first collectible is instantiated for these views to be used. Running it
// again only stores the same functions once more.
void CollectibleViewBuilder::RegisterTemplates()
{
    CollectibleTemplates::character = &BuildCharacter;
    CollectibleTemplates::cube = &BuildCube;
    CollectibleTemplates::background = &BuildBackground;
}

} // namespace Brindell::Zintar2::App
