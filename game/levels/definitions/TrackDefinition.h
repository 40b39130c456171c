// A track: a row of worlds (the classic, challenge, daily and extra tracks), with its order, icon, theme,
// colours, the level times of time-attack play and the star and gold totals over tracks.
#pragma once

#include "game/levels/definitions/ColorGradient.h"
#include "game/levels/definitions/ILocalizedDefinitionWithColors.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIcon.h"
#include "game/levels/definitions/ILocalizedDefinitionWithIndex.h"
#include "game/levels/definitions/TimeByDifficulty.h"
#include "game/levels/definitions/ZT2GenericDefinition.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Brindell::Zintar2::Definitions
{

class ThemeDefinition;
class WorldDefinition;

class TrackDefinition : public ZT2GenericDefinition,
                        public ILocalizedDefinitionWithIndex,
                        public ILocalizedDefinitionWithIcon,
                        public ILocalizedDefinitionWithColors
{
  public:
    static constexpr const char* CHALLENGE_TRACK_GAME_ID = "ChallengeTrack";
    static constexpr const char* CLASSIC_TRACK_GAME_ID = "ClassicTrack";
    static constexpr const char* DAILY_TRACK_GAME_ID = "DailyTrack";
    static constexpr const char* EXTRA_TRACK_GAME_ID = "ExtraTrack";

    std::string I18nKey() const override { return "levels.track." + GameId(); }
    int Index() const override { return index; }
    const std::string& Icon() const override { return icon; }
    // The name of the view template of its row of worlds (empty: the standard row).
    virtual const std::string& TrackPrefab() const { return trackPrefab; }
    // The time of the first entry for the difficulty; 0 when none.
    virtual float GetTime(Levels::Generation::Difficulty _difficulty) const;
    // The track's worlds (its variant's worlds tagged with its game id), by order; filled on first use.
    virtual const std::vector<WorldDefinition*>& WorldDefinitions() const;
    virtual void Fill() const;
    // Where the world's row starts: the spacing of every world before it and of their levels.
    virtual glm::vec3 WorldPosition(const WorldDefinition& _world) const;
    // Its row, built by the template trackPrefab names, under _parent at its origin with no rotation.
    virtual Engine::GameObject* InstantiateTrack(Engine::Transform& _parent) const;

    const std::string& ThemeId() const override { return themeId; }
    void SetThemeId(std::string _themeId);
    const ThemeDefinition* Theme() const override;
    const ColorGradient& BackgroundGradient() const override { return backgroundGradient; }
    const Engine::Color& VeilColor() const override { return veilColor; }
    const Engine::Color& ParticleColor() const override { return particleColor; }
    const Engine::Color& ButtonColor() const override { return buttonColor; }
    const Engine::Color& TextColor() const override { return textColor; }

    bool IsLastWorld(const WorldDefinition& _world) const;
    // The neighbouring world in the track; none at either end, and none (logged) for a world of
    // another track.
    WorldDefinition* GetWorldAfter(const WorldDefinition& _world) const;
    WorldDefinition* GetWorldBefore(const WorldDefinition& _world) const;

    // Over every track but the daily one and the classic tracks of other variants; 0 for a given id.
    static int GetTotalCollectableStars(const std::optional<std::string>& _trackId = std::nullopt);
    static int GetTotalCollectableGoldCube(const std::optional<std::string>& _trackId = std::nullopt);

    void Transfer(Engine::AssetFields& _fields);

    std::int32_t index = 0;
    std::string icon;
    glm::vec3 worldsSpacing{0.0f, 0.0f, 0.0f};
    std::string trackPrefab;
    std::vector<TimeByDifficulty> timeByDifficulties;
    ColorGradient backgroundGradient;
    Engine::Color veilColor;
    Engine::Color particleColor;
    Engine::Color buttonColor;
    Engine::Color textColor;

  private:
    int PositionOf(const WorldDefinition& _world) const;

    std::string themeId;
    mutable std::vector<WorldDefinition*> worldDefinitions;
    mutable const ThemeDefinition* theme = nullptr;
};

} // namespace Brindell::Zintar2::Definitions
