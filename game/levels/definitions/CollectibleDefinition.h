// A cosmetic item bought with diamonds or unlocked by a level: a character, a background or a cube, with
// how its view places it. The concrete classes name the view template they instantiate.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/levels/definitions/CollectibleType.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIndex.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Brindell::Zintar2::Definitions
{

class CollectibleDefinition : public ZT2GenericDefinition, public ILocalizedDefinitionWithIndex
{
  public:
    // The first type, in type order, that the definition is tagged with.
    std::optional<CollectibleType> Type() const;
    std::string I18nKey() const override;
    int Index() const override { return index; }
    // The name of the look its view wears (the figure, the material, the particle picture); empty: the
    // look named after the collectible itself.
    virtual const std::string& Prefab() const = 0;
    // Its view in the collections, built by the standard template of its kind (dressed in the look Prefab
    // names), under _parent at its origin with no rotation, as a T; none when the view is not a T.
    template <class T> T* InstantiateCollectible(Engine::Transform& _parent) const
    {
        Engine::GameObject* view = InstantiateCollectibleView(_parent);
        return view == nullptr ? nullptr : view->GetComponent<T>();
    }
    virtual Engine::GameObject* InstantiateCollectibleView(Engine::Transform& _parent) const = 0;

    const glm::vec3& Offset() const { return offset; }
    const glm::vec3& Rotation() const { return rotation; }
    const glm::vec3& Scale() const { return scale; }
    bool UnlockedAtStart() const { return unlockedAtStart; }
    int DiamondsPrice() const { return diamondsPrice; }

    void Transfer(Engine::AssetFields& _fields);

    std::int32_t index = 0;
    glm::vec3 offset{0.0f, 0.0f, 0.0f};
    glm::vec3 rotation{0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f, 1.0f, 1.0f};
    bool unlockedAtStart = false;
    std::int32_t diamondsPrice = 10;
};

class CollectibleCharacterDefinition : public CollectibleDefinition
{
  public:
    // A new character starts with its type tag, as the asset editor makes it.
    CollectibleCharacterDefinition();
    const std::string& Prefab() const override { return characterPrefab; }
    Engine::GameObject* InstantiateCollectibleView(Engine::Transform& _parent) const override;
    const std::string& CharacterPrefab() const { return characterPrefab; }
    const glm::vec3& InGameOffsetPosition() const { return inGameOffsetPosition; }
    void Transfer(Engine::AssetFields& _fields);

    std::string characterPrefab;
    glm::vec3 inGameOffsetPosition{0.0f, -0.985f, 0.0f};
};

class CollectibleBackgroundDefinition : public CollectibleDefinition
{
  public:
    CollectibleBackgroundDefinition();
    const std::string& Prefab() const override { return backgroundPrefab; }
    Engine::GameObject* InstantiateCollectibleView(Engine::Transform& _parent) const override;
    const std::string& BackgroundPrefab() const { return backgroundPrefab; }
    void Transfer(Engine::AssetFields& _fields);

    std::string backgroundPrefab;
};

class CollectibleCubeDefinition : public CollectibleDefinition
{
  public:
    CollectibleCubeDefinition();
    const std::string& Prefab() const override { return cubePrefab; }
    Engine::GameObject* InstantiateCollectibleView(Engine::Transform& _parent) const override;
    const std::string& CubePrefab() const { return cubePrefab; }
    void Transfer(Engine::AssetFields& _fields);

    std::string cubePrefab;
};

} // namespace Brindell::Zintar2::Definitions
