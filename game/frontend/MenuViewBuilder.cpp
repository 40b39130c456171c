/*
 * Assembles the menu's scene objects and wires their parts into the components that drive them.
 * RegisterTemplates hands four builders to MenuTemplates, so it has to run before anything is
 * instantiated through those. The level, separator and selection builders make a root under the
 * given parent, add the driving component, then point its fields at the children they create.
 * Meshes and materials come from one shared set made on first use, and what differs between
 * pictures goes into a property block instead of a new material. Materials returns those same
 * shared materials, plus a variant of the cubes' one.
 */
#include "game/frontend/MenuViewBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/WorldLabel.h"
#include "game/frontend/LevelVizAnimator.h"
#include "game/frontend/MenuTemplates.h"
#include "game/frontend/RecurrentLevelViz.h"
#include "game/frontend/SelectionIndicator.h"
#include "game/frontend/TrackViz.h"
#include "game/frontend/WorldSeparator.h"
#include "game/frontend/WorldViz.h"
#include "game/levels/definitions/LevelDefinition.h"
#include "game/levels/definitions/ThemeDefinition.h"
#include "game/levels/definitions/WorldDefinition.h"
#include "game/levels/settings/GameSprites.h"

namespace Brindell::Zintar2::FrontEnd
{
namespace
{
// One set of meshes and materials for every view built here. The members are filled by their own
// initialisers, which is why the two helpers below are static.
struct SharedLook
{
    // Both meshes have sides of 1, so an object's scale is its size in world units: a body scaled
    // by 1.3 is a cube with sides of 1.3.
    std::shared_ptr<const Engine::Mesh> cube = std::make_shared<Engine::Mesh>(Engine::Mesh::Cube(1.0f));
    std::shared_ptr<const Engine::Mesh> quad = std::make_shared<Engine::Mesh>(Engine::Mesh::Quad(1.0f, 1.0f));
    std::shared_ptr<Engine::Material> body = Lit("LevelCube", Engine::Color::White(), true);
    std::shared_ptr<Engine::Material> separator = Lit("WorldSeparator", {0.95f, 0.75f, 0.3f, 1.0f}, false);
    std::shared_ptr<Engine::Material> picture = Unlit("MenuSprite");

    static std::shared_ptr<Engine::Material> Lit(const char* _name, const Engine::Color& _color,
                                                 bool _transparent)
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, _name);
        material->SetColor("_BaseColor", _color);
        // Cubes of a locked world fade: they never overlap, so drawing them without depth writes is safe.
        material->transparent = _transparent;
        return material;
    }
    // Transparency lets the sprite's own alpha cut its outline, and drawing both sides keeps a
    // flat picture visible when its quad is seen from behind.
    static std::shared_ptr<Engine::Material> Unlit(const char* _name)
    {
        auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Unlit, _name);
        material->transparent = true;
        material->doubleSided = true;
        return material;
    }
};

// Built on the first call and kept until the program ends. The const covers the pointers, not the
// materials behind the non-const ones: a change made to such a material shows on every object
// using it.
const SharedLook& Look()
{
    static const SharedLook look;
    return look;
}

} // namespace

// The list shares ownership of the common materials, but the extra variant is held by the list
// alone and goes away with it.
std::vector<std::shared_ptr<const Engine::Material>> MenuViewBuilder::Materials()
{
    // A cube whose animator has set its glow, none while it is not gold, draws another variant of the
    // cubes' program.
    auto unlit = std::make_shared<Engine::Material>(*Look().body);
    // Set on the copy, so the cubes' shared material stays without this property and the list
    // covers both cases.
    unlit->SetColor("_EmissionColor", {0.0f, 0.0f, 0.0f, 0.0f});
    return {Look().body, unlit, Look().separator, Look().picture};
}

namespace
{
// The renderer is given the shared material itself, so a setting meant for one object must go
// through a property block, as BuildSprite does.
Engine::MeshRenderer* AddMesh(Engine::GameObject& _object, const std::shared_ptr<const Engine::Mesh>& _mesh,
                              const std::shared_ptr<Engine::Material>& _material)
{
    auto* renderer = _object.AddComponent<Engine::MeshRenderer>();
    renderer->mesh = _mesh;
    renderer->SetSharedMaterial(std::shared_ptr<const Engine::Material>(_material));
    return renderer;
}

// Each label gets a child object of its own, placed relative to the parent. No text is set here;
// the caller keeps the pointer in the component that owns the label.
Engine::UI::WorldLabel* AddLabel(Engine::GameObject& _parent, const char* _name, const glm::vec3& _position,
                                 float _size)
{
    Engine::GameObject* object = Engine::GameObject::Create(_name, &_parent);
    object->GetTransform().SetLocalPosition(_position);
    auto* label = object->AddComponent<Engine::UI::WorldLabel>();
    label->fontSize = _size;
    return label;
}

// A null object gives a null renderer. The builders use the result unchecked because they pass
// objects from BuildSprite, which adds a renderer to each one.
Engine::MeshRenderer* RendererOf(Engine::GameObject* _object)
{
    return _object != nullptr ? _object->GetComponent<Engine::MeshRenderer>() : nullptr;
}

// The front face is the one toward the camera: the camera looks along +z.
constexpr float FRONT = -MenuViewBuilder::CUBE_SIDE * 0.5f - 0.02f;

// Builds one level as root, then "Cube", then "Body". Only the body is scaled to the cube's side;
// labels, sprites and collider hang on the unscaled "Cube", so their sizes and offsets are plain
// world units and they move together when it is lifted.
LevelViz* BuildLevel(const Definitions::LevelDefinition& _level, Engine::Transform& _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("LevelViz", &_parent.GetGameObject());
    // A level without a static definition gets the recurrent kind of view. Both are handled as
    // LevelViz from here on, so the wiring below is the same for either.
    LevelViz* cube = _level.IsStaticDefinition() ? root->AddComponent<LevelViz>()
                                                 : root->AddComponent<RecurrentLevelViz>();
    cube->lockAnimator = root->AddComponent<Engine::Animator>();
    root->AddComponent<LevelVizAnimator>();

    Engine::GameObject* lifted = Engine::GameObject::Create("Cube", root);
    cube->cube = &lifted->GetTransform();
    Engine::GameObject* body = Engine::GameObject::Create("Body", lifted);
    body->GetTransform().SetLocalScale(glm::vec3(MenuViewBuilder::CUBE_SIDE));
    cube->body = &body->GetTransform();
    cube->cubeRenderer = AddMesh(*body, Look().cube, Look().body);
    // The collider sits beside the scaled body, not on it, so it needs the cube's side spelled
    // out.
    auto* collider = lifted->AddComponent<Engine::BoxCollider>();
    collider->size = glm::vec3(MenuViewBuilder::CUBE_SIDE);
    cube->cubeCollider = collider;

    // The level's id stays with the cube for the developer tools, unseen.
    cube->levelName = AddLabel(*lifted, "LevelName", {0.0f, 0.0f, 0.0f}, 0.2f);
    cube->levelName->SetAlpha(0.0f);
    cube->levelNumber = AddLabel(*lifted, "LevelNumber", {0.0f, 0.02f, FRONT}, 0.55f);
    cube->levelNumber->color = {0.16f, 0.18f, 0.26f, 1.0f};
    cube->score = AddLabel(*lifted, "Score", {0.0f, -1.0f, 0.0f}, 0.26f);
    // Unplayed and locked levels keep a faint count.
    cube->score->color = {1.0f, 1.0f, 1.0f, 0.35f};

    // Pictures on the front face are stacked in small steps toward the camera so that they don't
    // fight over depth. FRONT is -0.65 - 0.02 = -0.67, where the number stands; the lock and the
    // twist icons are at -0.68 and the touch flash at -0.69.
    cube->lockRenderer =
        RendererOf(MenuViewBuilder::BuildSprite(*lifted, "Lock", "level_lock", 0.72f, 0.72f));
    cube->lockRenderer->GetTransform().SetLocalPosition({0.0f, 0.0f, FRONT - 0.01f});
    cube->starRenderer =
        RendererOf(MenuViewBuilder::BuildSprite(*lifted, "Stars", "level_star_3", 1.1f, 0.4f));
    cube->starRenderer->GetTransform().SetLocalPosition({0.0f, 0.98f, 0.0f});
    // The order matters: index 0 is the one-star picture and index 2 the three-star one.
    for (const char* name : {"level_star_1", "level_star_2", "level_star_3"})
        cube->stars.push_back(MenuViewBuilder::SpriteTexture(name));
    cube->unlockingSprite =
        RendererOf(MenuViewBuilder::BuildSprite(*lifted, "Unlocking", "level_unlocking", 0.5f, 0.5f));
    cube->unlockingSprite->GetTransform().SetLocalPosition({0.55f, 0.55f, 0.0f});
    cube->HideUnlocking(true);
    // The temporary string supplies a terminated C string and lives until the end of this
    // statement, long enough for the call.
    cube->touchFeedback = RendererOf(MenuViewBuilder::BuildSprite(
        *lifted, "TouchFlash", std::string(App::GameSprites::TOUCH_FLASH).c_str(), 0.6f, 0.6f));
    cube->touchFeedback->GetTransform().SetLocalPosition({0.0f, 0.0f, FRONT - 0.02f});

    // Twist icons under the cube: one group per count of twists, centred.
    Engine::GameObject* icons = Engine::GameObject::Create("Modifiers", lifted);
    icons->GetTransform().SetLocalPosition({0.0f, -0.42f, FRONT - 0.01f});
    const float spacing = 0.3f;
    // Three groups with 1, 2 and 3 icons are made up front, so a level showing two twists needs
    // only the group at index 1 switched on.
    for (int count = 1; count <= 3; ++count)
    {
        Engine::GameObject* group = Engine::GameObject::Create("Group" + std::to_string(count), icons);
        cube->modifiersGroups.push_back(group);
        for (int slot = 0; slot < count; ++slot)
        {
            Engine::GameObject* icon = MenuViewBuilder::BuildSprite(*group, "Icon", "twist", 0.26f, 0.26f);
            // Centres the row on its group: with three icons the offsets are -0.3, 0 and 0.3, with
            // two they are -0.15 and 0.15, and a single icon sits at 0.
            icon->GetTransform().SetLocalPosition(
                {(static_cast<float>(slot) - (count - 1) * 0.5f) * spacing, 0.0f, 0.0f});
            Engine::MeshRenderer* renderer = RendererOf(icon);
            // Icons are collected by slot across the groups. The first slot occurs in all three
            // groups, the second in two and the third in one, hence two lists of three and two
            // entries and a single pointer.
            if (slot == 0)
                cube->firstModifiers.push_back(renderer);
            else if (slot == 1)
                cube->secondModifiers.push_back(renderer);
            else
                cube->thirdModifier = renderer;
        }
        // Each group starts switched off.
        group->SetActive(false);
    }
    // Unlocked cubes take a light shade of their world's colour.
    if (auto* looks = root->GetComponent<LevelVizAnimator>())
        if (const Definitions::WorldDefinition* world = _level.HasWorldTag() ? _level.World() : nullptr)
            if (const Definitions::ThemeDefinition* theme = world->Theme())
            {
                // Each channel is squeezed into 0.8 to 1, which keeps the cube pale whatever the
                // theme: a red of 0.5 becomes 0.9 and a red of 0 becomes 0.8. A level with no
                // world tag, world or theme keeps the animator's own default.
                const Engine::Color tint = theme->PrimaryColor();
                looks->unlockedColor = {0.8f + 0.2f * tint.r, 0.8f + 0.2f * tint.g, 0.8f + 0.2f * tint.b,
                                        1.0f};
            }
    return cube;
}

// The component is given the outer "Cube" object to move, while the tilt lives on the inner body.
// Turning the outer one therefore never overwrites the tilt that stands the cube on a corner.
WorldSeparator* BuildSeparator(Engine::Transform& _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("WorldSeparator", &_parent.GetGameObject());
    auto* separator = root->AddComponent<WorldSeparator>();
    Engine::GameObject* spinner = Engine::GameObject::Create("Cube", root);
    Engine::GameObject* body = Engine::GameObject::Create("Body", spinner);
    body->GetTransform().SetLocalScale(glm::vec3(0.42f));
    body->GetTransform().SetLocalEulerAngles({35.0f, 0.0f, 45.0f});
    AddMesh(*body, Look().cube, Look().separator);
    separator->cube = &spinner->GetTransform();
    separator->challengeText = AddLabel(*root, "Text", {0.0f, -0.95f, 0.0f}, 0.2f);
    // Slightly less than the two units between cubes, so the text stays clear of its neighbours.
    // Its colour below has zero alpha, so it starts out invisible.
    separator->challengeText->maxWidth = 1.9f;
    separator->challengeText->color = {1.0f, 1.0f, 1.0f, 0.0f};
    separator->upOffset = 0.12f;
    return separator;
}
} // namespace

// Hands on whatever the library holds for the name, which can be null, as the check in BuildSprite
// allows for.
std::shared_ptr<Engine::Texture> MenuViewBuilder::SpriteTexture(const char* _sprite)
{
    return Engine::UI::SpriteLibrary::Get(_sprite).texture;
}

Engine::GameObject* MenuViewBuilder::BuildSprite(Engine::GameObject& _parent, const char* _name,
                                                 const char* _sprite, float _width, float _height)
{
    Engine::GameObject* object = Engine::GameObject::Create(_name, &_parent);
    object->GetTransform().SetLocalScale({_width, _height, 1.0f});
    Engine::MeshRenderer* renderer = AddMesh(*object, Look().quad, Look().picture);
    // Texture and tint go into a block on this renderer because all pictures share one material. A
    // sprite without a texture leaves "_MainTex" unset, and the white tint shows the picture in
    // its own colours.
    Engine::MaterialPropertyBlock block;
    const Engine::UI::Sprite& sprite = Engine::UI::SpriteLibrary::Get(_sprite);
    if (sprite.texture != nullptr)
        block.SetTexture("_MainTex", sprite.texture);
    block.SetVector("_Color", glm::vec4(1.0f));
    renderer->SetPropertyBlock(block);
    return object;
}

// The world and track templates ignore their definition and create only an object with its
// component, whereas the level and separator ones build a full set of parts.
void MenuViewBuilder::RegisterTemplates()
{
    MenuTemplates::level = &BuildLevel;
    MenuTemplates::separator = &BuildSeparator;
    MenuTemplates::world = [](const Definitions::WorldDefinition&, Engine::Transform& _parent)
    { return Engine::GameObject::Create("WorldViz", &_parent.GetGameObject())->AddComponent<WorldViz>(); };
    MenuTemplates::track = [](const Definitions::TrackDefinition&, Engine::Transform& _parent)
    { return Engine::GameObject::Create("TrackViz", &_parent.GetGameObject())->AddComponent<TrackViz>(); };
}

SelectionIndicator* MenuViewBuilder::BuildSelectionIndicator(Engine::GameObject& _parent)
{
    Engine::GameObject* root = Engine::GameObject::Create("SelectionIndicator", &_parent);
    // Around the lifted cube, just behind its front face; the corners spread by the open and closed factors.
    root->GetTransform().SetLocalPosition({0.0f, 0.45f, 0.7f});
    // This scale multiplies that of the children: a corner of 0.3 comes out at 0.57 units and the
    // centre of 0.9 at 1.71, wider than the cube's 1.3.
    root->GetTransform().SetLocalScale(glm::vec3(1.9f));
    auto* indicator = root->AddComponent<SelectionIndicator>();
    indicator->topLeftCorner = RendererOf(BuildSprite(*root, "TopLeft", "frame_corner_tl", 0.3f, 0.3f));
    indicator->topRightCorner = RendererOf(BuildSprite(*root, "TopRight", "frame_corner_tr", 0.3f, 0.3f));
    indicator->bottomLeftCorner = RendererOf(BuildSprite(*root, "BottomLeft", "frame_corner_bl", 0.3f, 0.3f));
    indicator->bottomRightCorner =
        RendererOf(BuildSprite(*root, "BottomRight", "frame_corner_br", 0.3f, 0.3f));
    indicator->centerSquare = RendererOf(BuildSprite(*root, "Center", "frame_center", 0.9f, 0.9f));
    // A faint plate behind the cube: the corners say which cube it is.
    indicator->centerAlpha = 0.14f;
    // Comes last, once all five renderers and the centre's alpha are in place.
    indicator->Close();
    return indicator;
}

} // namespace Brindell::Zintar2::FrontEnd
