// One track of the level select: its worlds side by side, a separator before every world but the first.
// Only the worlds the player can reach are built, and the next one is appended when a world opens. This
// row is the carousel that moves when the player drags: it targets the nearest cube of the unlocked
// worlds, stops at the end of the last unlocked world, catches a fling on the last unlocked cube, and
// fades the first locked world out as its separator nears the centre.
#pragma once

#include "game/frontend/ListItemViz.h"
#include "game/frontend/WorldViz.h"

#include <optional>

namespace Brindell::Zintar2::Definitions
{
class TrackDefinition;
}

namespace Brindell::Zintar2::FrontEnd
{

class WorldSeparator;

class TrackViz : public ListItemViz<Definitions::TrackDefinition, Definitions::WorldDefinition, WorldViz>
{
  public:
    WorldViz* SelectedWorld() const { return selectedItem; }
    LevelViz* SelectedLevel() const
    {
        return selectedItem != nullptr ? selectedItem->SelectedLevel() : nullptr;
    }
    WorldViz* ClickedWorld() const { return clickedItem; }
    LevelViz* ClickedLevel() const { return clickedItem != nullptr ? clickedItem->ClickedLevel() : nullptr; }
    const std::vector<WorldSeparator*>& Separators() const { return separators; }
    WorldSeparator* LastWorldSeparator() const { return lastWorldSeparator; }
    WorldSeparator* PreviousWorldSeparator() const;
    WorldSeparator* NextWorldSeparator() const;
    WorldViz* LastUnlockedWorld() const;
    WorldViz* World(int _index) const;
    LevelViz* Level(int _globalIndex) const;
    // The world row after or before that one, among the built ones.
    WorldViz* WorldAfter(const WorldViz* _world) const { return GetItemRelativeToItemViz(_world, +1); }
    WorldViz* WorldBefore(const WorldViz* _world) const { return GetItemRelativeToItemViz(_world, -1); }

    void GenerateItems() override;
    // Builds the first locked world when it is not built yet: a world is built once, in track order.
    void GenerateNextWorld();
    // Every world up to _world built and within the rail's reach, locked ones too, for a level asked for on
    // the command line in a world the player has not opened yet; false when the track has no such world.
    bool GenerateWorldsUpTo(const Definitions::WorldDefinition& _world);

    glm::vec3 Target(glm::vec3 _position) override;
    bool HoveredItemChanged() const override;
    unsigned TargetingCount() const override { return targetingCount; }
    glm::vec3 StartBoundary() const override;
    glm::vec3 EndBoundary() const override;

    void GotoNextItem(std::function<void()> _endCallback) override;
    void GotoClickedItem() override;
    void GotoItem(int _globalIndex, std::function<void()> _endCallback) override;
    // The same without the slide: the cube is in front on the next frame.
    void GotoItemAtOnce(int _globalIndex, std::function<void()> _endCallback);
    void GotoWorld(int _worldIndex, std::function<void()> _endCallback);
    void GotoLastUnlockLevel();
    void GotoLastSelectedLevel();
    void ResetClickedItem() override;
    // The cube's x in the scene.
    static float SceneX(const LevelViz& _level);

  protected:
    void PerFrameStep() override;

  private:
    bool BuildWorld(const Definitions::WorldDefinition& _world, bool _withSeparator);
    // Moves so that the target cube ends where the selected cube stands.
    bool GotoLevel(const LevelViz* _target, float _duration, std::function<void()> _endCallback);
    float SpacingX(const WorldViz* _world) const;

    std::vector<WorldSeparator*> separators;
    WorldSeparator* lastWorldSeparator = nullptr;
    // An open world, or one that GenerateWorldsUpTo brought within reach: the rail may stop on it.
    bool IsReachable(const WorldViz& _world) const;
    // The world that GenerateWorldsUpTo opened to the rail: it and those before it can be reached.
    const Definitions::WorldDefinition* reachableUpTo = nullptr;
    WorldViz* worldSelectedBefore = nullptr;
    std::optional<float> lastSeparatorFade;
};

} // namespace Brindell::Zintar2::FrontEnd
