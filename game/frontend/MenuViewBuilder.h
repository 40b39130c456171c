// The menu's 3D views, put together in code as its authored templates: the level cube with its stars,
// lock, twist icons, number and best room count; the world and track rows; the spinning world
// separator; the selection frame. Sizes are world units: cubes stand two units apart.
#pragma once

#include <memory>
#include <vector>

namespace Engine
{
class GameObject;
class Material;
class Mesh;
class Texture;
class Transform;
} // namespace Engine

namespace Brindell::Zintar2::FrontEnd
{

class SelectionIndicator;

class MenuViewBuilder
{
  public:
    MenuViewBuilder() = delete;

    static constexpr float CUBE_SIDE = 1.3f;

    // Registers the level, world, track and separator templates that the rows instantiate.
    static void RegisterTemplates();
    // The materials of the level cubes, the world separators and the menu's pictures, whose shader
    // programs are built behind the loading screen.
    static std::vector<std::shared_ptr<const Engine::Material>> Materials();
    // A selection frame around the centre of a carousel whose root is _parent.
    static SelectionIndicator* BuildSelectionIndicator(Engine::GameObject& _parent);
    // A flat picture in the scene: a quad of that size showing the named sprite.
    static Engine::GameObject* BuildSprite(Engine::GameObject& _parent, const char* _name,
                                           const char* _sprite, float _width, float _height);
    static std::shared_ptr<Engine::Texture> SpriteTexture(const char* _sprite);
};

} // namespace Brindell::Zintar2::FrontEnd
