// A world: a row of levels in a track, with its order, theme, colours, concept tutorial and the player's
// progress totals over its levels.
#pragma once

#include "game/levels/definitions/ColorGradient.h"
#include "game/levels/definitions/ILocalizedDefinitionWithColors.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIndex.h"
#include "game/levels/definitions/ILocalizedDefinitionWithSpacing.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"
#include "game/profile/AverageReactionTimeData.h"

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

class LevelDefinition;
class ThemeDefinition;
class TrackDefinition;

class WorldDefinition : public ZT2GenericDefinition,
                        public ILocalizedDefinitionWithIndex,
                        public ILocalizedDefinitionWithSpacing,
                        public ILocalizedDefinitionWithColors
{
  public:
    static constexpr const char* CONCEPT_TUTORIAL_PREFIX = "tutorial.concept.";

    std::string I18nKey() const override { return "levels.world." + GameId() + ".title"; }
    int Index() const override { return orderInTrack; }
    const glm::vec3& Spacing() const override { return levelsSpacing; }

    // The world's levels (its variant's levels tagged with its game id), by order; filled on first use.
    const std::vector<LevelDefinition*>& LevelDefinitions() const;
    void Fill() const;
    int LevelCount() const { return static_cast<int>(LevelDefinitions().size()); }
    // None for a world without levels.
    LevelDefinition* FirstLevelDefinition() const;
    // The name of the view template of its row of level cubes (empty: the standard row).
    const std::string& WorldPrefab() const { return worldPrefab; }
    // Its row, built by the template worldPrefab names, under _parent at its origin with no rotation.
    Engine::GameObject* InstantiateWorld(Engine::Transform& _parent) const;

    bool HasConceptTutorial() const { return hasConceptTutorial; }
    std::string ConceptTutorialId() const { return CONCEPT_TUTORIAL_PREFIX + GameId(); }
    std::string ConceptTutorialI18nKey() const { return ConceptTutorialId() + ".description"; }
    bool ShouldDisplayConceptTutorial() const;

    const std::string& ThemeId() const override { return themeId; }
    void SetThemeId(std::string _themeId);
    // Its own theme, else its track's; kept once found.
    const ThemeDefinition* Theme() const override;
    const ColorGradient& BackgroundGradient() const override { return backgroundGradient; }
    const Engine::Color& VeilColor() const override { return veilColor; }
    const Engine::Color& ParticleColor() const override { return particleColor; }
    const Engine::Color& ButtonColor() const override { return buttonColor; }
    const Engine::Color& TextColor() const override { return textColor; }

    // The track named by the world's "track" tag in its variant; none (logged) without one.
    TrackDefinition* Track() const;
    bool IsLastTrackWorld() const;
    bool Unlocked() const;
    bool UnlockableByAnyLevel() const { return unlockableByAnyLevel; }

    int PassedLevels() const;
    int CollectedStars() const;
    int CollectedGoldCubes() const;
    int DeathCount() const;
    int CollectedDiamonds() const;
    SaveSystem::AverageReactionTimeData AverageReactionTime() const;
    int TotalStars() const { return 3 * LevelCount(); }
    int TotalGoldCubes() const { return LevelCount(); }
    // The level that unlocks the world's first level.
    LevelDefinition* UnlockingLevel() const;
    // Everything a perfect result in each level earns.
    int TotalCollectableDiamonds() const;

    void Transfer(Engine::AssetFields& _fields);

    glm::vec3 levelsSpacing{0.0f, 0.0f, 0.0f};
    std::int32_t orderInTrack = 0;
    std::string worldPrefab;
    bool hasConceptTutorial = false;
    ColorGradient backgroundGradient;
    Engine::Color veilColor;
    Engine::Color particleColor;
    Engine::Color buttonColor;
    Engine::Color textColor;
    bool unlockableByAnyLevel = false;

  private:
    std::string themeId;
    mutable std::vector<LevelDefinition*> levelDefinitions;
    mutable const ThemeDefinition* theme = nullptr;
};

} // namespace Brindell::Zintar2::Definitions
