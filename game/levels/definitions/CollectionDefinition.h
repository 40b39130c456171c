// A collection: the collectibles of one type on the collections screen, with its order, icon, spacing,
// theme and colours.
#pragma once

#include "game/levels/definitions/CollectibleType.h"
#include "game/levels/definitions/ColorGradient.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Brindell::Zintar2::Definitions
{

class CollectibleDefinition;
class ThemeDefinition;

class CollectionDefinition : public ZT2GenericDefinition
{
  public:
    std::string I18nKey() const { return "collections.collection." + Id(); }
    CollectibleType Type() const { return collectibleType; }
    int Index() const { return index; }
    int CompareTo(const CollectionDefinition& _other) const { return index - _other.Index(); }
    const std::string& Icon() const { return icon; }
    const glm::vec3& Spacing() const { return collectibleSpacing; }
    const std::string& CollectionPrefab() const { return collectionPrefab; }

    // Every collectible of the collection's type (no variant clause), by index; filled on first use.
    const std::vector<CollectibleDefinition*>& CollectibleDefinitions() const;
    void Fill() const;

    const std::string& ThemeId() const { return themeId; }
    void SetThemeId(std::string _themeId);
    const ThemeDefinition* Theme() const;
    const ColorGradient& BackgroundGradient() const { return backgroundGradient; }
    const Engine::Color& VeilColor() const { return veilColor; }
    const Engine::Color& ParticleColor() const { return particleColor; }
    const Engine::Color& ButtonColor() const { return buttonColor; }
    const Engine::Color& TextColor() const { return textColor; }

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
