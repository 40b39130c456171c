// A collection: the collectibles of one type on the collections screen, with its order, icon, spacing,
// theme and colours.
#pragma once

#include "game/levels/definitions/CollectibleType.h"
#include "game/levels/definitions/ColorGradient.h"
#include "game/levels/definitions/ILocalizedDefinitionWithColors.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIcon.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIndex.h"
#include "game/levels/definitions/ILocalizedDefinitionWithSpacing.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Brindell::Zintar2::Definitions
{

class CollectibleDefinition;
class ThemeDefinition;

class CollectionDefinition : public ZT2GenericDefinition,
                             public ILocalizedDefinitionWithIndex,
                             public ILocalizedDefinitionWithIcon,
                             public ILocalizedDefinitionWithSpacing,
                             public ILocalizedDefinitionWithColors
{
  public:
    std::string I18nKey() const override { return "collections.collection." + Id(); }
    CollectibleType Type() const { return collectibleType; }
    int Index() const override { return index; }
    const std::string& Icon() const override { return icon; }
    const glm::vec3& Spacing() const override { return collectibleSpacing; }
    // The name of the view template of its row of items (empty: the standard row).
    const std::string& CollectionPrefab() const { return collectionPrefab; }
    // Its row, built by the template collectionPrefab names, under _parent at its origin with no rotation.
    Engine::GameObject* InstantiateCollection(Engine::Transform& _parent) const;

    // Every collectible of the collection's type (no variant clause), by index; filled on first use.
    const std::vector<CollectibleDefinition*>& CollectibleDefinitions() const;
    void Fill() const;

    const std::string& ThemeId() const override { return themeId; }
    void SetThemeId(std::string _themeId);
    const ThemeDefinition* Theme() const override;
    const ColorGradient& BackgroundGradient() const override { return backgroundGradient; }
    const Engine::Color& VeilColor() const override { return veilColor; }
    const Engine::Color& ParticleColor() const override { return particleColor; }
    const Engine::Color& ButtonColor() const override { return buttonColor; }
    const Engine::Color& TextColor() const override { return textColor; }

    void Transfer(Engine::AssetFields& _fields);

    CollectibleType collectibleType = CollectibleType::Character;
    std::int32_t index = 0;
    std::string icon;
    glm::vec3 collectibleSpacing{0.0f, 0.0f, 0.0f};
    std::string collectionPrefab;
    ColorGradient backgroundGradient;
    Engine::Color veilColor;
    Engine::Color particleColor;
    Engine::Color buttonColor;
    Engine::Color textColor;

  private:
    std::string themeId;
    mutable std::vector<CollectibleDefinition*> collectibleDefinitions;
    mutable const ThemeDefinition* theme = nullptr;
};

} // namespace Brindell::Zintar2::Definitions
